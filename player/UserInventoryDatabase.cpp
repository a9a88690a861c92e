/*
 * Manages the player's equipment, relics, items and relic decks in memory; storing them is left to
 * Save. Equipment pieces are separate entries told apart by uid, whereas relics and items are
 * stacked, one entry per idx with a count. Each add method also marks the matching collection
 * mission in UserInfoDatabase as allowed, which loads that database if it is not loaded yet. Decks
 * hold only relic idx values, so they are resolved against the relic list when read, and the
 * battle mode database chooses which deck a mode uses.
 */
#include "player/UserInventoryDatabase.h"

#include <algorithm>

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "foundation/SaturatingMath.h"
#include "platform/Engine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

// Returns a pointer to the first match, or null. The list type is deduced, so a const list yields
// a pointer to const.
template <typename List, typename Pred>
auto* FindFirst(List& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

// Every slot starts at -1, the empty mark. The Empty constructor skips this and leaves the deck
// list without any decks.
UserInventoryDatabase::UserInventoryDatabase()
    : placedRelicDecks(RelicDeckCount, std::vector<int32_t>(RelicDeckSlotCount, -1)) {}

// The uid is drawn before the piece joins the list, so it is checked against the other pieces
// only. The returned reference stays good as more are added, because std::list does not move its
// entries.
UserInventoryDatabase::UserEquipmentData& UserInventoryDatabase::AddEquipment(int32_t idx) {
    equipments.push_back(UserEquipmentData{CreateEquipmentNewUID(), idx, 0, "", false});
    UserInfoDatabase::Inst().SetMissionAllowRewarding(MissionType::Equipment, idx);
    return equipments.back();
}

UserInventoryDatabase::UserEquipmentData* UserInventoryDatabase::FindEquipmentData(const std::string& uid) {
    return FindFirst(equipments, [&](const UserEquipmentData& e) { return e.uid == uid; });
}

void UserInventoryDatabase::RemoveEquipment(const std::string& uid) {
    auto it = std::find_if(equipments.begin(), equipments.end(),
                           [&](const UserEquipmentData& e) { return e.uid == uid; });
    if (it != equipments.end()) equipments.erase(it);
}

// Draws again until no held piece has the uid, so the loop ends only when the source gives an
// unused one.
std::string UserInventoryDatabase::CreateEquipmentNewUID() const {
    GuidSource& guids = Engine::Current().guids();
    for (;;) {
        std::string uid = guids.NewGuid();
        if (std::none_of(equipments.begin(), equipments.end(),
                         [&](const UserEquipmentData& e) { return e.uid == uid; }))
            return uid;
    }
}

// A first relic gets an entry at 0 and then takes the same addition as a held one: adding 2 and
// later 3 leaves one entry with count 5.
UserInventoryDatabase::UserRelicData& UserInventoryDatabase::AddRelic(int32_t idx, int32_t count) {
    UserRelicData* entry = FindRelicData(idx);
    if (!entry) entry = &relics.emplace_back(UserRelicData{idx, 0});
    entry->count += count;
    UserInfoDatabase::Inst().SetMissionAllowRewarding(MissionType::Relic, idx);
    return *entry;
}

UserInventoryDatabase::UserRelicData* UserInventoryDatabase::FindRelicData(int32_t idx) {
    return FindFirst(relics, [&](const UserRelicData& r) { return r.idx == idx; });
}

// Only the held entry goes. Decks that name this idx keep it, and GetCurPlacedRelics then gives
// null for those slots.
void UserInventoryDatabase::RemoveRelic(int32_t idx) {
    auto it =
        std::find_if(relics.begin(), relics.end(), [&](const UserRelicData& r) { return r.idx == idx; });
    if (it != relics.end()) relics.erase(it);
}

UserInventoryDatabase::UserItemData& UserInventoryDatabase::AddItem(int32_t idx, int32_t count) {
    UserItemData* entry = FindItemData(idx);
    if (!entry) entry = &items.emplace_back(UserItemData{idx, 0});
    entry->count += count;
    UserInfoDatabase::Inst().SetMissionAllowRewarding(MissionType::Item, idx);
    return *entry;
}

UserInventoryDatabase::UserItemData* UserInventoryDatabase::FindItemData(int32_t idx) {
    return FindFirst(items, [&](const UserItemData& i) { return i.idx == idx; });
}

void UserInventoryDatabase::UseItem(int32_t idx) {
    UserItemData* entry = FindItemData(idx);
    if (!entry) {
        Engine::Current().log().Write("used an item that is not held: " + std::to_string(idx));
        return;
    }
    // The count drops before the test, so using the last one turns 1 into 0 and removes the entry.
    // The entry pointer is dangling after that.
    if (--entry->count <= 0) RemoveItem(idx);
}

void UserInventoryDatabase::RemoveItem(int32_t idx) {
    auto it = std::find_if(items.begin(), items.end(), [&](const UserItemData& i) { return i.idx == idx; });
    if (it != items.end()) items.erase(it);
}

int32_t UserInventoryDatabase::GetStoredItemTotalCount() const {
    int32_t total = 0;
    // Adds with SaturatingAdd because a sum of several int32_t counts can exceed what the type
    // holds.
    for (const UserItemData& item : items)
        total = SaturatingAdd(total, item.count);
    return total;
}

int32_t UserInventoryDatabase::GetItemStorageLimit() const {
    return ItemDatabaseResoucesLoad::CalculateMaxItemCount(itemMaxCountLevel);
}

// A deck number out of range counts as empty here, unlike in the methods that use at(), which
// throw std::out_of_range.
bool UserInventoryDatabase::IsEmptyRelicDeck(int32_t deckNum) const {
    if (deckNum < 0 || deckNum >= static_cast<int32_t>(placedRelicDecks.size())) return true;
    const auto& deck = placedRelicDecks[deckNum];
    return std::all_of(deck.begin(), deck.end(), [](int32_t idx) { return idx == -1; });
}

// Hands out the stored deck itself, so writing to the result changes the placement. A selected
// number with no deck makes at() throw.
std::vector<int32_t>& UserInventoryDatabase::GetRelicPlaceIdxs(BattleModeType battleModeType) {
    const int32_t deckNum = UserBattleModeDatabase::Inst().GetSelectedRelicDeckNum(battleModeType);
    return placedRelicDecks.at(deckNum);
}

std::map<int32_t, UserInventoryDatabase::UserRelicData*> UserInventoryDatabase::GetCurPlacedRelics(
    BattleModeType battleModeType) {
    std::map<int32_t, UserRelicData*> placed;
    const std::vector<int32_t>& deck = GetRelicPlaceIdxs(battleModeType);
    // Every slot gets a key, empty ones included, so callers can tell a slot without a relic by
    // its null value.
    for (size_t slot = 0; slot < deck.size(); ++slot)
        placed[static_cast<int32_t>(slot)] = deck[slot] == -1 ? nullptr : FindRelicData(deck[slot]);
    return placed;
}

bool UserInventoryDatabase::IsPlacedRelicByDeck(int32_t deckNum, int32_t idx) const {
    return GetPlaceSlotNum(deckNum, idx) != -1;
}

bool UserInventoryDatabase::IsPlacedRelic(int32_t idx) const {
    for (size_t deck = 0; deck < placedRelicDecks.size(); ++deck)
        if (IsPlacedRelicByDeck(static_cast<int32_t>(deck), idx)) return true;
    return false;
}

// Both indexes are checked by at() before anything is written. With a deck of 7, -1, 9, placing 9
// in slot 0 finds it in slot 2, moves 7 there and gives 9, -1, 7. A relic new to the deck simply
// replaces whatever stands in the slot.
void UserInventoryDatabase::PlacementRelic(int32_t deckNum, int32_t slotNum, int32_t idx) {
    std::vector<int32_t>& deck = placedRelicDecks.at(deckNum);
    const int32_t current = GetPlaceSlotNum(deckNum, idx);
    if (current != -1) deck[current] = deck.at(slotNum);
    deck.at(slotNum) = idx;
}

// Gives the lowest matching slot, or -1 both for a relic not in the deck and for a deck number out
// of range.
int32_t UserInventoryDatabase::GetPlaceSlotNum(int32_t deckNum, int32_t idx) const {
    if (deckNum < 0 || deckNum >= static_cast<int32_t>(placedRelicDecks.size())) return -1;
    const auto& deck = placedRelicDecks[deckNum];
    auto it = std::find(deck.begin(), deck.end(), idx);
    return it == deck.end() ? -1 : static_cast<int32_t>(it - deck.begin());
}

void UserInventoryDatabase::UnplacementRelic(int32_t deckNum, int32_t slotNum) {
    placedRelicDecks.at(deckNum).at(slotNum) = -1;
}

// Searches from the last slot down and clears one match at most; a relic that is not there changes
// nothing. The decrement inside the condition lets the unsigned index visit slot 0 and stop
// without wrapping.
void UserInventoryDatabase::UnplacementRelicAutoFindSlotNum(int32_t deckNum, int32_t idx) {
    std::vector<int32_t>& deck = placedRelicDecks.at(deckNum);
    for (size_t slot = deck.size(); slot-- > 0;) {
        if (deck[slot] == idx) {
            deck[slot] = -1;
            return;
        }
    }
}

}  // namespace ravenmark
