/*
 * Removes used-up characters from the roster in memory and leaves saving to a separate call, so a
 * caller can save other records in between. The bool from the removal is the argument the saving
 * step needs.
 */
#include "player/CharacterConsumption.h"

#include "player/UserInventoryDatabase.h"

namespace ravenmark {

bool IsConsumableCharacter(const UserCharacterDatabase::UserCharacterData& character) {
    return !character.isLocked && !UserCharacterDatabase::Inst().IsPlacedCharacter(character.uid);
}

bool ConsumeCharacters(const std::vector<std::string>& uids) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    bool woreEquipment = false;
    for (const std::string& uid : uids) {
        const auto* character = roster.FindCharacterData(uid);
        if (!character) continue;
        // Read before the removal, since `character` must not be used after it.
        woreEquipment = woreEquipment || character->CheckIsEquipedEquipments();
        roster.RemoveCharacter(uid);
    }
    return woreEquipment;
}

void SaveConsumption(bool inventoryChanged) {
    UserCharacterDatabase::Inst().Save();
    if (inventoryChanged) UserInventoryDatabase::Inst().Save();
}

}  // namespace ravenmark
