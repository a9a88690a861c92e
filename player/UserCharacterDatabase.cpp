/*
 * Manages the roster, the decks that name roster entries by uid, and the equipment link, which is
 * stored twice: the character's slot holds the piece's uid, and the piece in the inventory names
 * its wearer. Both sides have to change together, which the equip and unequip methods take care
 * of. Because decks hold uids and not pointers, a placed character is looked up in the roster each
 * time. The battle mode database says which deck a mode uses. No method here calls a save itself.
 */
#include "player/UserCharacterDatabase.h"

#include <algorithm>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/SaturatingMath.h"
#include "platform/Engine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

// Clears only the inventory side of the link; emptying the character's slot is left to the caller.
// An empty uid or a piece not in the inventory is passed over.
void ClearWearer(const std::string& equipmentUid) {
    if (equipmentUid.empty()) return;
    if (auto* piece = UserInventoryDatabase::Inst().FindEquipmentData(equipmentUid))
        piece->equipedCharacterUId.clear();
}

}  // namespace

int32_t UserCharacterDatabase::UserCharacterData::MaxLevel() const {
    return CharacterDatabaseStaticJson::CalculateMaxLevel(transcendence);
}

// Adds the points, then buys levels one by one, each at the price of its row's maxExp. If levels 1
// and 2 cost 100 and 150, a new character given 300 points ends at level 3 with 50 left.
bool UserCharacterDatabase::UserCharacterData::AddExp(int32_t point) {
    const int32_t max = MaxLevel();
    if (level >= max) return false;
    // Saturates because a plain signed sum past the 32-bit limit would be undefined behaviour.
    exp = SaturatingAdd(exp, point);
    bool gained = false;
    for (;;) {
        // The maximum is tested before the row is read: reaching it drops what is left, whether
        // or not the table has a row for the maximum level.
        if (level >= max) {
            level = max;
            exp = 0;
            // True is right even on this path: the level was below the maximum on entry, so at
            // least one was gained.
            return true;
        }
        const auto* row = ValueDatabaseStaticJson::Inst().FindOfIdx(level);
        // Without a row the price is unknown, so levelling stops; levels already gained and the
        // remaining points are kept.
        if (!row) {
            Engine::Current().log().Write("no level value row for level " + std::to_string(level));
            return gained;
        }
        // Having exactly maxExp is enough to gain the level, which then starts at 0.
        if (exp < row->maxExp) return gained;
        exp -= row->maxExp;
        ++level;
        gained = true;
    }
}

bool UserCharacterDatabase::UserCharacterData::CheckIsEquipedEquipments() const {
    // Slots normally exist with empty text, so the test is for a uid in them and not for entries
    // in the map.
    return std::any_of(equipedEquipments.begin(), equipedEquipments.end(),
                       [](const auto& slot) { return !slot.second.empty(); });
}

UserCharacterDatabase::UserCharacterDatabase()
    : placedCharacterDecks(DeckCount, std::vector<NullableString>(DeckSlotCount)) {
    // Goes through AddNewCharacter, so the engine's guid source and UserInfoDatabase must already
    // be usable when a first-run roster is built.
    for (int32_t idx : {4, 16, 2})
        AddNewCharacter(idx);
    int32_t slot = 0;
    for (const UserCharacterData& character : characters) {
        // Keeps the fill inside the deck should the starting list ever outgrow its slots.
        if (slot >= DeckSlotCount) break;
        placedCharacterDecks[0][slot++] = character.uid;
    }
}

// Appends a level 1 character and opens its Character mission reward. Max_Character_Stored_Count
// is not tested here. The returned reference stays valid until this character is removed, since
// list nodes do not move.
UserCharacterDatabase::UserCharacterData& UserCharacterDatabase::AddNewCharacter(int32_t idx) {
    UserCharacterData& character = characters.emplace_back();
    character.uid = CreateNewUID();
    character.idx = idx;
    // Every slot gets an entry from the start, because UnequipEquipment treats a missing entry as
    // nothing to do.
    for (int32_t slot = 0; slot < EquipmentSlotCount; ++slot)
        character.equipedEquipments[slot] = "";
    UserInfoDatabase::Inst().SetMissionAllowRewarding(MissionType::Character, idx);
    return character;
}

UserCharacterDatabase::UserCharacterData* UserCharacterDatabase::FindCharacterData(const std::string& uid) {
    auto it = std::find_if(characters.begin(), characters.end(),
                           [&](const UserCharacterData& c) { return c.uid == uid; });
    return it == characters.end() ? nullptr : &*it;
}

void UserCharacterDatabase::RemoveCharacter(const std::string& uid) {
    auto it = std::find_if(characters.begin(), characters.end(),
                           [&](const UserCharacterData& c) { return c.uid == uid; });
    if (it == characters.end()) return;
    // The pieces are released before the erase, as their uids are read from the entry about to
    // vanish.
    for (const auto& [slot, equipmentUid] : it->equipedEquipments)
        ClearWearer(equipmentUid);
    characters.erase(it);
}

std::string UserCharacterDatabase::CreateNewUID() const {
    GuidSource& guids = Engine::Current().guids();
    // Draws again until the guid matches no uid in the roster.
    for (;;) {
        std::string uid = guids.NewGuid();
        if (std::none_of(characters.begin(), characters.end(),
                         [&](const UserCharacterData& c) { return c.uid == uid; }))
            return uid;
    }
}

std::vector<NullableString>* UserCharacterDatabase::Deck(int32_t deckNum) {
    // Null lets the counting and lookup queries treat an unknown deck as empty, whereas the
    // placing methods use at() and throw.
    if (deckNum < 0 || deckNum >= static_cast<int32_t>(placedCharacterDecks.size())) return nullptr;
    return &placedCharacterDecks[deckNum];
}

const std::vector<NullableString>* UserCharacterDatabase::Deck(int32_t deckNum) const {
    // Shares the bounds check with the other overload, which modifies nothing, so dropping const
    // here is harmless.
    return const_cast<UserCharacterDatabase*>(this)->Deck(deckNum);
}

bool UserCharacterDatabase::IsEmptyDeck(int32_t deckNum) const {
    return GetDeckPlaceCharacterCount(deckNum) == 0;
}

int32_t UserCharacterDatabase::GetDeckPlaceCharacterCount(int32_t deckNum) const {
    const auto* deck = Deck(deckNum);
    if (!deck) return 0;
    return static_cast<int32_t>(
        std::count_if(deck->begin(), deck->end(), [](const auto& uid) { return !uid.empty(); }));
}

std::vector<NullableString>& UserCharacterDatabase::GetDeckCharacterUids(BattleModeType battleModeType) {
    // Gives the stored deck itself, not a copy, so edits through the reference change the
    // placement. Throws if the selected number has no deck.
    return placedCharacterDecks.at(UserBattleModeDatabase::Inst().GetSelectedDeckNum(battleModeType));
}

std::map<int32_t, UserCharacterDatabase::UserCharacterData*> UserCharacterDatabase::GetCurPlacedCharacters(
    BattleModeType battleModeType) {
    std::map<int32_t, UserCharacterData*> placed;
    const std::vector<NullableString>& deck = GetDeckCharacterUids(battleModeType);
    // Every slot gets a key, empty ones with null, so callers must test the pointer before using
    // it.
    for (size_t slot = 0; slot < deck.size(); ++slot)
        placed[static_cast<int32_t>(slot)] = deck[slot].empty() ? nullptr : FindCharacterData(deck[slot]);
    return placed;
}

bool UserCharacterDatabase::IsPlacedCharacterByDeck(const std::string& uid, int32_t deckNum) const {
    const auto* deck = Deck(deckNum);
    return deck && std::find(deck->begin(), deck->end(), uid) != deck->end();
}

bool UserCharacterDatabase::IsPlacedCharacter(const std::string& uid) const {
    for (size_t deck = 0; deck < placedCharacterDecks.size(); ++deck)
        if (IsPlacedCharacterByDeck(uid, static_cast<int32_t>(deck))) return true;
    return false;
}

bool UserCharacterDatabase::CheckPlacableCharacter(int32_t deckNum, int32_t slotNum, const std::string& uid) {
    const UserCharacterData* placing = FindCharacterData(uid);
    const auto* deck = Deck(deckNum);
    if (!placing || !deck) return false;
    for (size_t slot = 0; slot < deck->size(); ++slot) {
        const std::string& other = (*deck)[slot];
        // Three kinds of slot cannot conflict: an empty one, the one this very character would
        // leave, and the target, whose occupant gives way. With a character of idx 4 in slot 1, a
        // second one of idx 4 may go to slot 1 but not to slot 2.
        if (other.empty() || other == uid || static_cast<int32_t>(slot) == slotNum) continue;
        const UserCharacterData* standing = FindCharacterData(other);
        if (standing && standing->idx == placing->idx) return false;
    }
    return true;
}

// Performs the move without asking CheckPlacableCharacter; that question is the caller's. A deck
// or slot out of range throws.
void UserCharacterDatabase::PlacementCharacter(int32_t deckNum, int32_t slotNum, const std::string& uid) {
    std::vector<NullableString>& deck = placedCharacterDecks.at(deckNum);
    NullableString& target = deck.at(slotNum);
    auto current = std::find(deck.begin(), deck.end(), uid);
    // The old slot takes the target's content before the target is overwritten; in the other order
    // that occupant would be lost. Placing A into slot 1 of A, B gives B, A, and moving it to an
    // empty slot leaves its old one empty.
    if (current != deck.end()) *current = target;
    target = uid;
}

void UserCharacterDatabase::UnplacementCharacter(int32_t deckNum, int32_t slotNum) {
    placedCharacterDecks.at(deckNum).at(slotNum).clear();
}

void UserCharacterDatabase::UnplacementCharacterAutoFindSlotNum(int32_t deckNum, const std::string& uid) {
    std::vector<NullableString>& deck = placedCharacterDecks.at(deckNum);
    // Searches from the last slot down and clears only the first match. The decrement sits in the
    // condition, so the unsigned index handles slot 0 and then stops without wrapping inside the
    // body.
    for (size_t slot = deck.size(); slot-- > 0;) {
        if (deck[slot] == uid) {
            deck[slot].clear();
            return;
        }
    }
}

void UserCharacterDatabase::EquipEquipment(const std::string& charUid, int32_t equipmentSlotNum,
                                           const std::string& equipmentUid) {
    UserCharacterData* character = FindCharacterData(charUid);
    if (!character) {
        Engine::Current().log().Write("equip on a character not in the roster: " + charUid);
        return;
    }
    const std::string* worn = character->equipedEquipments.Find(equipmentSlotNum);
    // The piece worn so far is released first; otherwise it would go on naming this character as
    // its wearer after its uid is overwritten.
    if (worn && !worn->empty()) UnequipEquipment(charUid, equipmentSlotNum);
    character->equipedEquipments[equipmentSlotNum] = equipmentUid;
    if (auto* piece = UserInventoryDatabase::Inst().FindEquipmentData(equipmentUid))
        piece->equipedCharacterUId = charUid;
}

void UserCharacterDatabase::UnequipEquipment(const std::string& charUid, int32_t equipmentSlotNum) {
    UserCharacterData* character = FindCharacterData(charUid);
    if (!character) return;
    std::string* worn = character->equipedEquipments.Find(equipmentSlotNum);
    if (!worn) return;
    // Runs before the slot is cleared, because the slot's text is what identifies the piece.
    ClearWearer(*worn);
    worn->clear();
}

void UserCharacterDatabase::UnequipEquipmentAutoFindSlot(const std::string& charUid,
                                                         const std::string& equipmentUid) {
    UserCharacterData* character = FindCharacterData(charUid);
    if (!character) return;
    std::string* match = nullptr;
    for (auto& [slot, uid] : character->equipedEquipments)
        if (uid == equipmentUid) match = &uid;
    // A piece this character does not wear changes nothing, so its link to another wearer
    // survives.
    if (!match) return;
    match->clear();
    ClearWearer(equipmentUid);
}

}  // namespace ravenmark
