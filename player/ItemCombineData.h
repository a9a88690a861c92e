#pragma once
// Pairs of a player record and its definition, used by the screens. Both are
// shared; the item screen gives each item pair a copy of its definition.
#include <memory>

#include "data/tables/ItemRecords.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

struct EquipmentCombineData {
    UserInventoryDatabase::UserEquipmentData* userData = nullptr;
    const EquipmentData* gameData = nullptr;
};

struct RelicCombineData {
    UserInventoryDatabase::UserRelicData* userData = nullptr;
    const RelicData* gameData = nullptr;
};

struct ItemCombineData {
    UserInventoryDatabase::UserItemData* userData = nullptr;
    std::shared_ptr<ItemData> gameData;
};

}  // namespace ravenmark
