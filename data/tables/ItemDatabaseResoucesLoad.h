#pragma once
// Equipment, relic and item definitions, and the item storage formulas.
#include <cstdint>
#include <vector>

#include "data/tables/ItemRecords.h"
#include "foundation/Singletons.h"
#include "platform/Resources.h"

namespace ravenmark {

class ItemDatabaseResoucesLoad : public SimpleStaticClass<ItemDatabaseResoucesLoad> {
  public:
    static constexpr const char* RelicFolder = "GameData/Relic";
    static constexpr const char* EquipmentFolder = "GameData/Equipment";
    static constexpr const char* ItemFolder = "GameData/Item";
    static constexpr int Max_Equipment_Upgrade = 10;
    static constexpr int Max_ItemCount_Upgrade = 20;

    std::vector<RelicData> relics;
    std::vector<EquipmentData> equipments;
    std::vector<ItemData> items;

    // Relics, then equipment, then items. Throws ContentFileError naming every
    // bad file; the lists are replaced only when all three folders read cleanly.
    void Load();
    void LoadFrom(const Resources& resources);

    const EquipmentData* FindEquipmentData(int idx) const;
    const ItemData* FindItemData(int idx) const;
    const RelicData* FindRelicsData(int idx) const;

    void SortEquipmentList();
    void SortItemList();
    void SortRelicList();
    static int SortEquipmentList(const EquipmentData& a, const EquipmentData& b);
    static int SortItemList(const ItemData& a, const ItemData& b);
    static int SortRelicList(const RelicData& a, const RelicData& b);

    // Items the player may hold in total at storage level `level`: 5 × level + 5.
    static int CalculateMaxItemCount(int level);
    // Coins from `level` to `level` + 1: 5000 × (level² − level + 1), 5000 at
    // level 0 or below. Saturates at the int maximum.
    static int CalculateMaxItemCountUpgradeCost(int level);
};

}  // namespace ravenmark
