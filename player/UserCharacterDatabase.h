#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "player/NullableString.h"
#include "player/OrderedMap.h"
#include "player/UserDatabase.h"

namespace ravenmark {

// The characters the player owns and the three decks they are placed in for battle.
class UserCharacterDatabase final : public UserDatabase<UserCharacterDatabase> {
  public:
    static constexpr const char* ClassName = "UserCharacterDatabase";
    static constexpr int Max_Character_Stored_Count = 300;
    static constexpr int DeckCount = 3;
    static constexpr int DeckSlotCount = 6;
    static constexpr int EquipmentSlotCount = 3;

    struct UserCharacterData {
        std::string uid;
        int32_t idx = 0;
        int32_t level = 1;
        int32_t upgrade = 0;
        int32_t transcendence = 0;
        int32_t exp = 0;  // gathered within the current level
        // Equipment slot -> uid of the worn piece, or the empty text.
        OrderedMap<int32_t, std::string> equipedEquipments;
        bool isLocked = false;

        // 50 + 5 per transcendence step.
        int32_t MaxLevel() const;
        // True when at least one level was gained. Points left on reaching the maximum level, or
        // given at it, are dropped.
        bool AddExp(int32_t point);
        bool CheckIsEquipedEquipments() const;

        friend bool operator==(const UserCharacterData&, const UserCharacterData&) = default;
    };

    // Stored fields, in their stored order. Roster entries stay in place as others come and go.
    std::list<UserCharacterData> characters;
    // Deck slot -> uid of the placed character, or the empty text (null where another writer left it).
    std::vector<std::vector<NullableString>> placedCharacterDecks;

    // First run: characters 4, 16 and 2, standing in deck 0 slots 0 to 2.
    UserCharacterDatabase();
    struct Empty {};
    explicit UserCharacterDatabase(Empty) {}

    // Roster.
    UserCharacterData& AddNewCharacter(int32_t idx);
    UserCharacterData* FindCharacterData(const std::string& uid);
    // Unequips the character's pieces (they stay in the inventory), then removes it.
    void RemoveCharacter(const std::string& uid);
    // A new uid that no character in the roster has.
    std::string CreateNewUID() const;

    // Decks.
    bool IsEmptyDeck(int32_t deckNum) const;
    int32_t GetDeckPlaceCharacterCount(int32_t deckNum) const;
    std::vector<NullableString>& GetDeckCharacterUids(BattleModeType battleModeType);
    // Slot -> the placed character, or null for an empty slot or a uid no longer in the roster.
    std::map<int32_t, UserCharacterData*> GetCurPlacedCharacters(BattleModeType battleModeType);
    bool IsPlacedCharacterByDeck(const std::string& uid, int32_t deckNum) const;
    bool IsPlacedCharacter(const std::string& uid) const;
    // False when another slot of the deck (not the target slot) holds the same character.
    bool CheckPlacableCharacter(int32_t deckNum, int32_t slotNum, const std::string& uid);
    // Places `uid` in the slot; if it already stands in the deck, the two slots swap.
    void PlacementCharacter(int32_t deckNum, int32_t slotNum, const std::string& uid);
    void UnplacementCharacter(int32_t deckNum, int32_t slotNum);
    void UnplacementCharacterAutoFindSlotNum(int32_t deckNum, const std::string& uid);

    // Equipment, both sides of the link: the character's slot and the piece's wearer.
    void EquipEquipment(const std::string& charUid, int32_t equipmentSlotNum,
                        const std::string& equipmentUid);
    void UnequipEquipment(const std::string& charUid, int32_t equipmentSlotNum);
    void UnequipEquipmentAutoFindSlot(const std::string& charUid, const std::string& equipmentUid);

    friend bool operator==(const UserCharacterDatabase&, const UserCharacterDatabase&) = default;

  private:
    std::vector<NullableString>* Deck(int32_t deckNum);
    const std::vector<NullableString>* Deck(int32_t deckNum) const;
};

}  // namespace ravenmark
