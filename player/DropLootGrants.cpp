// How each loot kind puts itself into the player's databases. The screens
// that list new records hear of it through the grant notices and
// DropLootData::onGranted.
#include "player/DropLootGrants.h"

#include "player/GrantNotice.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

void GrantDropLoot(const DropLootData& loot) {
    if (const auto* money = dynamic_cast<const MoneyDropLootData*>(&loot)) {
        UserInfoDatabase::Inst().AddMoneyPoint(money->detailLootType, money->count);
    } else if (const auto* scroll = dynamic_cast<const ScrollDropLootData*>(&loot)) {
        UserInfoDatabase::Inst().AddScrollCount(scroll->detailLootType, scroll->count);
    } else if (dynamic_cast<const ItemDropLootData*>(&loot)) {
        GrantItem(loot.idx, loot.count);
        loot.NotifyGranted();
    } else if (dynamic_cast<const CharacterDropLootData*>(&loot)) {
        GrantCharacter(loot.idx);
        loot.NotifyGranted();
    } else if (dynamic_cast<const EquipmentDropLootData*>(&loot)) {
        GrantEquipment(loot.idx);
        loot.NotifyGranted();
    } else if (dynamic_cast<const RelicDropLootData*>(&loot)) {
        GrantRelic(loot.idx, loot.count);
        loot.NotifyGranted();
    }
    // ExpDropLootData: the battle hands count out as experience to each ally itself.
}

}  // namespace ravenmark
