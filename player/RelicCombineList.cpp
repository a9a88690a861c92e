/*
 * Keeps a shared list that pairs each relic held with its definition. The pairs point at the
 * inventory's own records, so a changed count shows at the next Sorted without a refresh. Those
 * pointers hold only while the records stay where they are in memory.
 */
#include "player/RelicCombineList.h"

#include <algorithm>

#include "data/tables/ItemDatabaseResoucesLoad.h"

namespace ravenmark {

RelicCombineList& RelicCombineList::Shared() {
    static RelicCombineList list;
    return list;
}

void RelicCombineList::RefreshCombineData() {
    // Without the clear, AddCombineData would find the old pairs and keep their old pointers.
    relicCombineDatas.clear();
    for (auto& relic : UserInventoryDatabase::Inst().relics)
        AddCombineData(relic);
}

void RelicCombineList::AddCombineData(UserInventoryDatabase::UserRelicData& userData) {
    // The first pair for an idx wins. A relic without a definition is left out silently.
    if (FindRelicCombineData(userData.idx)) return;
    const RelicData* gameData = ItemDatabaseResoucesLoad::Inst().FindRelicsData(userData.idx);
    if (gameData) relicCombineDatas.push_back({&userData, gameData});
}

const RelicCombineData* RelicCombineList::FindRelicCombineData(int idx) const {
    for (const RelicCombineData& pair : relicCombineDatas) {
        // The result points into relicCombineDatas, so adding a pair or refreshing can invalidate
        // it.
        if (pair.userData->idx == idx) return &pair;
    }
    return nullptr;
}

std::vector<RelicCombineData> RelicCombineList::Sorted() const {
    // A copy is sorted, so the shared list keeps its own order.
    std::vector<RelicCombineData> sorted = relicCombineDatas;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return SortRelicCombineList(a, b) < 0; });
    return sorted;
}

// A placed relic with 1 copy comes before an unplaced one with 11. Among unplaced ones, 5 copies
// of idx 9 come before 3 copies of idx 2, and idx matters only when the counts are equal.
int RelicCombineList::SortRelicCombineList(const RelicCombineData& a, const RelicCombineData& b) {
    const UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const bool placedA = inventory.IsPlacedRelic(a.userData->idx),
               placedB = inventory.IsPlacedRelic(b.userData->idx);
    if (placedA != placedB) return placedA ? -1 : 1;
    if (a.userData->count != b.userData->count) return a.userData->count > b.userData->count ? -1 : 1;
    if (a.userData->idx != b.userData->idx) return a.userData->idx < b.userData->idx ? -1 : 1;
    return 0;
}

}  // namespace ravenmark
