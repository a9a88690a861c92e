/*
 * Builds and sorts relic pairs as free functions on a list the caller owns. BuildRelicCombineDatas
 * gives them in inventory order, and SortRelicCombineDatas then puts them in display order in
 * place.
 */
#include "player/RelicOrder.h"

#include <algorithm>

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "platform/Engine.h"

namespace ravenmark {

// Returns 0 only for two pairs of the same idx, so relics with different idx always have a fixed
// order between them.
int SortRelicCombineList(const RelicCombineData& a, const RelicCombineData& b) {
    const UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const bool placedA = inventory.IsPlacedRelic(a.userData->idx);
    const bool placedB = inventory.IsPlacedRelic(b.userData->idx);
    if (placedA != placedB) return placedA ? -1 : 1;
    if (a.userData->count != b.userData->count) return a.userData->count > b.userData->count ? -1 : 1;
    if (a.userData->idx != b.userData->idx) return a.userData->idx < b.userData->idx ? -1 : 1;
    return 0;
}

std::vector<RelicCombineData> BuildRelicCombineDatas() {
    const ItemDatabaseResoucesLoad& table = ItemDatabaseResoucesLoad::Inst();
    std::vector<RelicCombineData> entries;
    // The loop variable must stay a reference, since its address is stored in the pair and
    // outlives the loop.
    for (auto& relic : UserInventoryDatabase::Inst().relics) {
        const RelicData* definition = table.FindRelicsData(relic.idx);
        // Skipping the relic means that each pair built here has a non-null gameData. The log line
        // tells which one was dropped.
        if (!definition) {
            Engine::Current().log().Write("relic " + std::to_string(relic.idx) + " has no definition");
            continue;
        }
        entries.push_back({&relic, definition});
    }
    return entries;
}

void SortRelicCombineDatas(std::vector<RelicCombineData>& entries) {
    std::sort(entries.begin(), entries.end(), [](const RelicCombineData& a, const RelicCombineData& b) {
        // Testing for below 0 makes equal pairs compare false both ways, which std::sort requires
        // of its comparison.
        return SortRelicCombineList(a, b) < 0;
    });
}

}  // namespace ravenmark
