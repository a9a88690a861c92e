// The player's databases as the place loot goes. A new character, piece, item
// or relic is told with its record through GrantNotice, as every other grant of one is.
#include "player/DropLootGrants.h"

#include "player/GrantNotice.h"
#include "player/UserInfoDatabase.h"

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
    void AddItem(int idx, int32_t count) override { GrantItem(idx, count); }
    void AddCharacter(int idx) override { GrantCharacter(idx); }
    void AddEquipment(int idx) override { GrantEquipment(idx); }
    void AddRelic(int idx, int32_t count) override { GrantRelic(idx, count); }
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
