#pragma once
// The player's characters paired with their definitions: the one list every character list of
// the screens shows. The character screen builds it after loading and keeps it in step with the
// roster (granted characters join it, dismantled and consumed ones leave it).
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
    // False, adding nothing, when the character table has no definition of its idx.
    bool AddCombineData(UserCharacterDatabase::UserCharacterData& userData);
    // By the record's identity: the roster may have freed it already (dismantled, consumed).
    void RemoveCombineData(const UserCharacterDatabase::UserCharacterData* userData);
    const CharacterCombineData* FindCharacterCombineData(const std::string& uid) const;

    // The entries a filter button keeps (1 all, k >= 2 the element of value k - 2), sorted.
    std::vector<CharacterCombineData> Filtered(int sortNum) const;

    // The list order, first difference decides: placed in any deck first; then higher level,
    // upgrade, transcendence and grade; then smaller element and position; then higher exp and
    // idx; then uid ascending. Negative when `a` comes first.
    static int SortCharacterCombineList(const CharacterCombineData& a, const CharacterCombineData& b);
};

}  // namespace ravenmark
