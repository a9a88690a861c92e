#pragma once
// The player's characters paired with their definitions, in the order the character lists show
// them. The character screen owns the list; the stage screen's character pop-up reads it.
#include <string>
#include <vector>

#include "player/CharacterPlayerStats.h"

namespace ravenmark {

class CharacterCombineList {
  public:
    // The list the screens share.
    static CharacterCombineList& Shared();

    std::vector<CharacterCombineData> characterCombineDatas;

    // One entry per roster character whose definition exists, in roster order.
    void RefreshCombineData();
    void AddCombineData(UserCharacterDatabase::UserCharacterData& userData);
    void RemoveCombineData(const std::string& uid);
    const CharacterCombineData* FindCharacterCombineData(const std::string& uid) const;

    // The entries a filter button keeps (1 all, k >= 2 the element of value k - 2), sorted.
    std::vector<CharacterCombineData> Filtered(int sortNum) const;

    // The list order, first difference decides: placed in any deck first; then higher level,
    // upgrade, transcendence and grade; then smaller element and position; then higher exp and
    // idx; then uid ascending. Negative when `a` comes first.
    static int SortCharacterCombineList(const CharacterCombineData& a, const CharacterCombineData& b);
};

}  // namespace ravenmark
