/*
 * Pairs each owned character with its static definition and serves filtered, sorted copies of
 * those pairs. The list holds pointers to the roster's own records, so it must be refreshed, or
 * the entry removed, before a record goes away or moves. Sorting also asks the roster which
 * characters are placed.
 */
#include "player/CharacterCombineList.h"

#include <algorithm>

namespace ravenmark {
namespace {

// Negative when the higher value comes first.
int Descending(int64_t a, int64_t b) {
    // Compared rather than subtracted, as a 64-bit difference could overflow or not fit an int.
    return a > b ? -1 : a < b ? 1 : 0;
}

}  // namespace

CharacterCombineList& CharacterCombineList::Shared() {
    static CharacterCombineList list;
    return list;
}

void CharacterCombineList::RefreshCombineData() {
    characterCombineDatas.clear();
    for (auto& character : UserCharacterDatabase::Inst().characters)
        AddCombineData(character);
}

// A character whose idx has no definition is left out, so every entry has a non-null gameData.
bool CharacterCombineList::AddCombineData(UserCharacterDatabase::UserCharacterData& userData) {
    const GameData* gameData = CharacterDatabaseStaticJson::Inst().FindOfIdx(userData.idx);
    if (!gameData) return false;
    characterCombineDatas.push_back({&userData, gameData});
    return true;
}

void CharacterCombineList::RemoveCombineData(const UserCharacterDatabase::UserCharacterData* userData) {
    // Matches by address, without reading the record.
    std::erase_if(characterCombineDatas,
                  [&](const CharacterCombineData& e) { return e.userData == userData; });
}

// The result points into the list, so it should not be kept across a change to it.
const CharacterCombineData* CharacterCombineList::FindCharacterCombineData(const std::string& uid) const {
    for (const CharacterCombineData& entry : characterCombineDatas) {
        if (entry.userData->uid == uid) return &entry;
    }
    return nullptr;
}

std::vector<CharacterCombineData> CharacterCombineList::Filtered(int sortNum) const {
    std::vector<CharacterCombineData> shown;
    for (const CharacterCombineData& entry : characterCombineDatas) {
        // Values up to 1 show everyone; from 2 on, the element is sortNum minus 2, so 2 picks
        // element 0 and 5 picks element 3.
        if (sortNum <= 1 || ToInt(entry.gameData->elementType) == sortNum - 2) shown.push_back(entry);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return SortCharacterCombineList(a, b) < 0; });
    return shown;
}

int CharacterCombineList::SortCharacterCombineList(const CharacterCombineData& a,
                                                   const CharacterCombineData& b) {
    const UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    const auto& ua = *a.userData;
    const auto& ub = *b.userData;
    const bool placedA = roster.IsPlacedCharacter(ua.uid), placedB = roster.IsPlacedCharacter(ub.uid);
    if (placedA != placedB) return placedA ? -1 : 1;
    for (auto [x, y] : {std::pair<int64_t, int64_t>{ua.level, ub.level},
                        {ua.upgrade, ub.upgrade},
                        {ua.transcendence, ub.transcendence},
                        {ToInt(a.gameData->gradeType), ToInt(b.gameData->gradeType)}}) {
        // The first difference decides: level 30 with upgrade 0 comes before level 29 with upgrade
        // 5.
        if (int order = Descending(x, y)) return order;
    }
    // The minus sign makes this ascending: for elements 1 and 3, Descending gives 1, negated to
    // -1, so element 1 comes first.
    if (int order = -Descending(ToInt(a.gameData->elementType), ToInt(b.gameData->elementType))) return order;
    if (int order = -Descending(ToInt(a.gameData->battlePositionType), ToInt(b.gameData->battlePositionType)))
        return order;
    if (int order = Descending(ua.exp, ub.exp)) return order;
    if (int order = Descending(ua.idx, ub.idx)) return order;
    // The uid settles what is left, so only entries with the same uid compare equal.
    return ua.uid.compare(ub.uid) < 0 ? -1 : ua.uid == ub.uid ? 0 : 1;
}

}  // namespace ravenmark
