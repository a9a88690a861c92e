/*
 * Adds a character, piece, item or relic to the player's databases, then raises the matching
 * notice. The order matters: listeners receive the entry as stored, after the change. Callers get
 * a reference to that same entry.
 */
#include "player/GrantNotice.h"

namespace ravenmark {

UserCharacterDatabase::UserCharacterData& GrantCharacter(int32_t idx) {
    auto& character = UserCharacterDatabase::Inst().AddNewCharacter(idx);
    CharacterGrantNotice::Raise(character);
    return character;
}

UserInventoryDatabase::UserEquipmentData& GrantEquipment(int32_t idx) {
    auto& piece = UserInventoryDatabase::Inst().AddEquipment(idx);
    EquipmentGrantNotice::Raise(piece);
    return piece;
}

UserInventoryDatabase::UserItemData& GrantItem(int32_t idx, int32_t count) {
    auto& stack = UserInventoryDatabase::Inst().AddItem(idx, count);
    // The notice carries the stack, not the count granted.
    ItemGrantNotice::Raise(stack);
    return stack;
}

UserInventoryDatabase::UserRelicData& GrantRelic(int32_t idx, int32_t count) {
    auto& relic = UserInventoryDatabase::Inst().AddRelic(idx, count);
    RelicGrantNotice::Raise(relic);
    return relic;
}

}  // namespace ravenmark
