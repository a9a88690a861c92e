/*
 * Pairs the owned pieces with their definitions and sorts such pairs with a three-way comparison.
 * Building keeps inventory order; sorting is a separate step that takes any list of pairs.
 */
#include "player/EquipmentOrder.h"

#include <algorithm>

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {

// Which of two keys puts its entry first: -1 for a, 1 for b, 0 when they tie.
template <typename T>
int Before(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int SortEquipmentCombineList(const EquipmentCombineData& a, const EquipmentCombineData& b) {
    const auto& ua = *a.userData;
    const auto& ub = *b.userData;
    // False sorts before true, so worn pieces, whose wearer uid is not empty, come first.
    if (int c = Before(ua.equipedCharacterUId.empty(), ub.equipedCharacterUId.empty())) return c;
    // Swapped arguments make the order descending: for upgrades 5 and 3 it compares 3 with 5, gets
    // -1 and puts `a` first.
    if (int c = Before(ub.upgrade, ua.upgrade)) return c;
    if (int c = Before(ToInt(b.gameData->gradeType), ToInt(a.gameData->gradeType))) return c;
    if (int c = Before(ua.idx, ub.idx)) return c;
    return Before(ua.uid, ub.uid);
}

std::vector<EquipmentCombineData> BuildEquipmentCombineDatas() {
    const ItemDatabaseResoucesLoad& table = ItemDatabaseResoucesLoad::Inst();
    std::vector<EquipmentCombineData> entries;
    for (auto& piece : UserInventoryDatabase::Inst().equipments) {
        const EquipmentData* definition = table.FindEquipmentData(piece.idx);
        if (!definition) {
            Engine::Current().log().Write("equipment " + piece.uid + " has no definition " +
                                          std::to_string(piece.idx));
            continue;
        }
        // The entry points at the inventory's own element, so build the list again after pieces
        // are added or removed.
        entries.push_back({&piece, definition});
    }
    return entries;
}

void SortEquipmentCombineDatas(std::vector<EquipmentCombineData>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const EquipmentCombineData& a, const EquipmentCombineData& b) {
                  // std::sort needs a strict order, so a tie must give false.
                  return SortEquipmentCombineList(a, b) < 0;
              });
}

}  // namespace ravenmark
