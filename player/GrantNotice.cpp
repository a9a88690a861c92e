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

}  // namespace ravenmark
