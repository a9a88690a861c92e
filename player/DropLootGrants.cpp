#include "player/DropLootGrants.h"

#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

class PlayerDatabasesInventory final : public LootInventory {
  public:
    void AddMoney(MoneyType type, int32_t count) override {
        UserInfoDatabase::Inst().AddMoneyPoint(type, count);
    }
    void AddScroll(LootScrollType type, int32_t count) override {
        UserInfoDatabase::Inst().AddScrollCount(type, count);
    }
    void AddItem(int idx, int32_t count) override { UserInventoryDatabase::Inst().AddItem(idx, count); }
    void AddCharacter(int idx) override { UserCharacterDatabase::Inst().AddNewCharacter(idx); }
    void AddEquipment(int idx) override { UserInventoryDatabase::Inst().AddEquipment(idx); }
    void AddRelic(int idx, int32_t count) override { UserInventoryDatabase::Inst().AddRelic(idx, count); }
};

}  // namespace

LootInventory& PlayerLootInventory() {
    static PlayerDatabasesInventory inventory;
    return inventory;
}

void GrantDropLoot(const DropLootData& loot) {
    loot.AddDropLootToUserInventory(PlayerLootInventory());
}

}  // namespace ravenmark
