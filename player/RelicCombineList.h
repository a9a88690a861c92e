#pragma once
// The player's relics paired with their definitions, in the order the relic lists show them.
// The relic screen owns the list; the stage screen's relic pop-up reads it.
#include <vector>

#include "player/ItemCombineData.h"

namespace ravenmark {

class RelicCombineList {
  public:
    static RelicCombineList& Shared();

    std::vector<RelicCombineData> relicCombineDatas;

    // One pair per relic held whose definition exists, in inventory order.
    void RefreshCombineData();
    // Nothing when a pair for the relic's idx exists.
    void AddCombineData(UserInventoryDatabase::UserRelicData& userData);
    const RelicCombineData* FindRelicCombineData(int idx) const;
    // The pairs in list order.
    std::vector<RelicCombineData> Sorted() const;

    // Placed in any relic deck first; then more copies; then lower idx. Negative when `a` comes first.
    static int SortRelicCombineList(const RelicCombineData& a, const RelicCombineData& b);
};

}  // namespace ravenmark
