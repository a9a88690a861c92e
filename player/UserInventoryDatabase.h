#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "player/UserDatabase.h"

namespace ravenmark {

// What the player owns besides characters: equipment pieces, relic and item counts, the three
// relic decks and the item storage level.
class UserInventoryDatabase final : public UserDatabase<UserInventoryDatabase> {
  public:
    static constexpr const char* ClassName = "UserInventoryDatabase";
    static constexpr int Max_Equipment_Stored_Count = 300;
    static constexpr int RelicDeckCount = 3;
    static constexpr int RelicDeckSlotCount = 3;

    struct UserEquipmentData {
        std::string uid;
        int32_t idx = 0;
        int32_t upgrade = 0;
        std::string equipedCharacterUId;  // empty when nobody wears it
        bool isLocked = false;
        friend bool operator==(const UserEquipmentData&, const UserEquipmentData&) = default;
    };
    struct UserRelicData {
        int32_t idx = 0;
        int32_t count = 0;
        friend bool operator==(const UserRelicData&, const UserRelicData&) = default;
    };
    struct UserItemData {
        int32_t idx = 0;
        int32_t count = 0;
        friend bool operator==(const UserItemData&, const UserItemData&) = default;
    };

    // Stored fields, in their stored order. Entries stay in place as others come and go, so a
    // pointer to one stays valid until that entry is removed.
    std::list<UserRelicData> relics;
    std::list<UserEquipmentData> equipments;
    std::list<UserItemData> items;
    std::vector<std::vector<int32_t>> placedRelicDecks;  // relic idx per slot, -1 for empty
    int32_t itemMaxCountLevel = 1;

    UserInventoryDatabase();
    struct Empty {};
    explicit UserInventoryDatabase(Empty) {}

    // Equipment.
    UserEquipmentData& AddEquipment(int32_t idx);
    UserEquipmentData* FindEquipmentData(const std::string& uid);
    void RemoveEquipment(const std::string& uid);
    // A new uid that no piece in `equipments` has.
    std::string CreateEquipmentNewUID() const;

    // Relics.
    UserRelicData& AddRelic(int32_t idx, int32_t count);
    UserRelicData* FindRelicData(int32_t idx);
    void RemoveRelic(int32_t idx);

    // Items.
    UserItemData& AddItem(int32_t idx, int32_t count);
    UserItemData* FindItemData(int32_t idx);
    // One fewer; the entry goes at 0.
    void UseItem(int32_t idx);
    void RemoveItem(int32_t idx);
    int32_t GetStoredItemTotalCount() const;
    // How many items the storage holds at its level: 5 x level + 5.
    int32_t GetItemStorageLimit() const;

    // Relic decks.
    bool IsEmptyRelicDeck(int32_t deckNum) const;
    std::vector<int32_t>& GetRelicPlaceIdxs(BattleModeType battleModeType);
    // Slot -> the entry of the placed relic, or null for an empty slot or a relic no longer held.
    std::map<int32_t, UserRelicData*> GetCurPlacedRelics(BattleModeType battleModeType);
    bool IsPlacedRelicByDeck(int32_t deckNum, int32_t idx) const;
    bool IsPlacedRelic(int32_t idx) const;
    // A relic stands once in a deck: placing it where another stands swaps the two.
    void PlacementRelic(int32_t deckNum, int32_t slotNum, int32_t idx);
    int32_t GetPlaceSlotNum(int32_t deckNum, int32_t idx) const;
    void UnplacementRelic(int32_t deckNum, int32_t slotNum);
    void UnplacementRelicAutoFindSlotNum(int32_t deckNum, int32_t idx);

    friend bool operator==(const UserInventoryDatabase&, const UserInventoryDatabase&) = default;
};

}  // namespace ravenmark
