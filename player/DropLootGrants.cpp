// How each loot kind puts itself into the player's databases. The screens
// that list new records hear of it through DropLootData::onGranted.
#include "player/DropLootGrants.h"

#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

void GrantDropLoot(const DropLootData& loot) {
    if (const auto* money = dynamic_cast<const MoneyDropLootData*>(&loot)) {
        UserInfoDatabase::Inst().AddMoneyPoint(money->detailLootType, money->count);
    } else if (const auto* scroll = dynamic_cast<const ScrollDropLootData*>(&loot)) {
        UserInfoDatabase::Inst().AddScrollCount(scroll->detailLootType, scroll->count);
    } else if (dynamic_cast<const ItemDropLootData*>(&loot)) {
        UserInventoryDatabase::Inst().AddItem(loot.idx, loot.count);
        loot.NotifyGranted();
    } else if (dynamic_cast<const CharacterDropLootData*>(&loot)) {
        UserCharacterDatabase::Inst().AddNewCharacter(loot.idx);
        loot.NotifyGranted();
    } else if (dynamic_cast<const EquipmentDropLootData*>(&loot)) {
        UserInventoryDatabase::Inst().AddEquipment(loot.idx);
        loot.NotifyGranted();
    } else if (dynamic_cast<const RelicDropLootData*>(&loot)) {
        UserInventoryDatabase::Inst().AddRelic(loot.idx, loot.count);
        loot.NotifyGranted();
    }
    // ExpDropLootData: the battle hands count out as experience to each ally itself.
}

}  // namespace ravenmark
