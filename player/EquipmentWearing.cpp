/*
 * Keeps the link between a piece and its wearer, which is recorded on both the character's slot
 * and the piece. IsFreeEquipment trusts the piece's side alone, while FindEquipmentWearer needs
 * both sides to agree. The two can therefore differ for a broken link, which
 * UnequipEquipmentFromWearer repairs.
 */
#include "player/EquipmentWearing.h"

namespace ravenmark {
namespace {

using Character = UserCharacterDatabase::UserCharacterData;
using Piece = UserInventoryDatabase::UserEquipmentData;

bool Lists(const Character& character, const std::string& equipmentUid) {
    for (const auto& [slot, uid] : character.equipedEquipments)
        if (uid == equipmentUid) return true;
    return false;
}

// A link change touches both databases, so both are written.
void SaveBoth() {
    UserCharacterDatabase::Inst().Save();
    UserInventoryDatabase::Inst().Save();
}

}  // namespace

// Null does not mean free: a piece may still name a character that is gone or no longer lists it.
Character* FindEquipmentWearer(const Piece& piece) {
    if (piece.equipedCharacterUId.empty()) return nullptr;
    Character* wearer = UserCharacterDatabase::Inst().FindCharacterData(piece.equipedCharacterUId);
    return wearer && Lists(*wearer, piece.uid) ? wearer : nullptr;
}

bool IsFreeEquipment(const Piece& piece) {
    return piece.equipedCharacterUId.empty();
}

ActionResult EquipEquipmentOnCharacter(const std::string& charUid, int32_t slotNum,
                                       const std::string& equipmentUid) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    Piece* piece = UserInventoryDatabase::Inst().FindEquipmentData(equipmentUid);
    Character* character = roster.FindCharacterData(charUid);
    if (!piece || !character || slotNum < 0 || slotNum >= UserCharacterDatabase::EquipmentSlotCount)
        return ActionResult::Ignored();
    // A worn piece has to be taken off first, which keeps it out of two slots at once.
    if (!IsFreeEquipment(*piece)) return ActionResult::Ignored();
    roster.EquipEquipment(charUid, slotNum, equipmentUid);
    SaveBoth();
    return ActionResult::Done();
}

ActionResult UnequipEquipmentFromWearer(const std::string& equipmentUid) {
    Piece* piece = UserInventoryDatabase::Inst().FindEquipmentData(equipmentUid);
    if (!piece || IsFreeEquipment(*piece)) return ActionResult::Ignored();
    if (Character* wearer = FindEquipmentWearer(*piece)) {
        UserCharacterDatabase::Inst().UnequipEquipmentAutoFindSlot(wearer->uid, equipmentUid);
    } else {
        // No character lists the piece, so its own field is all there is to clear.
        piece->equipedCharacterUId.clear();
    }
    SaveBoth();
    return ActionResult::Done();
}

}  // namespace ravenmark
