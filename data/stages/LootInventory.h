#pragma once
// Where granted loot goes. The tables declare it and the player layer fills
// it with the player's databases, so a loot record applies itself without the
// tables knowing the player's data.
#include <cstdint>

#include "foundation/Enums.h"

namespace ravenmark {

class LootInventory {
  public:
    virtual ~LootInventory() = default;

    virtual void AddMoney(MoneyType type, int32_t count) = 0;
    virtual void AddScroll(LootScrollType type, int32_t count) = 0;
    virtual void AddItem(int idx, int32_t count) = 0;
    virtual void AddCharacter(int idx) = 0;
    virtual void AddEquipment(int idx) = 0;
    virtual void AddRelic(int idx, int32_t count) = 0;
};

}  // namespace ravenmark
