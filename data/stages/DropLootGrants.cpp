// How each loot kind puts itself into the player's databases. The screens
// that list new records hear of it through DropLootData::onGranted.
#include "data/stages/DropLootData.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

void MoneyDropLootData::AddDropLootToUserInventory() const {
    UserInfoDatabase::Inst().AddMoneyPoint(detailLootType, count);
}

void ScrollDropLootData::AddDropLootToUserInventory() const {
    UserInfoDatabase::Inst().AddScrollCount(detailLootType, count);
}

void ItemDropLootData::AddDropLootToUserInventory() const {
    UserInventoryDatabase::Inst().AddItem(idx, count);
    NotifyGranted();
}

void CharacterDropLootData::AddDropLootToUserInventory() const {
    UserCharacterDatabase::Inst().AddNewCharacter(idx);
    NotifyGranted();
}

void EquipmentDropLootData::AddDropLootToUserInventory() const {
    UserInventoryDatabase::Inst().AddEquipment(idx);
    NotifyGranted();
}

void RelicDropLootData::AddDropLootToUserInventory() const {
    UserInventoryDatabase::Inst().AddRelic(idx, count);
    NotifyGranted();
}

}  // namespace ravenmark
