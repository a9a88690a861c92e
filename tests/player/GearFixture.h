#pragma once
// The lot fixture's small tables with what equipment, items and relics need: equipment upgrade
// costs on the level value rows, pieces with two stat modifiers, items of every grade, four
// relics, and the item and relic lots as the shipped content defines them.
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "tests/player/LotFixture.h"

namespace ravenmark {

struct GearFixture : LotFixture {
    using Piece = UserInventoryDatabase::UserEquipmentData;
    const GameDataType I = GameDataType::Item, R = GameDataType::Relic;
    LotData normalItem =
        MakeLot("NormalItemLot", I, {{MoneyType::Coin, 5000}}, {}, "normalItemLotGradePercents");
    LotData rareItem = MakeLot("RareItemLot", I, {{MoneyType::Coin, 100000}}, {}, "rareItemLotGradePercents");
    LotData relicByStone =
        MakeLot("RelicLotByStone", R, {{MoneyType::Coin, 250000}, {MoneyType::RelicsStone, 75}}, {}, "");
    LotData relicByScroll = MakeLot("RelicLotByScroll", R, {}, {{LootScrollType::RelicsScroll, 1}}, "");

    void SetUp() override {
        LotFixture::SetUp();
        for (auto& row : ValueDatabaseStaticJson::Inst().valueDatas) {
            row.equipmentUpgradeCost = 100 * row.level;
            row.equipmentUpgradeCostStone = row.level;
        }
        ItemDatabaseResoucesLoad& table = ItemDatabaseResoucesLoad::Inst();
        // Pieces 1..10 are two of each grade (B, B, A, A, ...); each raises attack by 10 and
        // lowers speed by 2 percent.
        for (EquipmentData& piece : table.equipments) {
            piece.statModifyers = {
                std::make_shared<BaseStatModifyer>(StatModifyType::Fixed, StatType::attack, 10.0f),
                std::make_shared<BaseStatModifyer>(StatModifyType::Rate, StatType::speed, -2.0f)};
        }
        for (int idx = 1; idx <= 5; ++idx) {
            ItemData item;
            item.idx = idx;
            item.gradeType = static_cast<GradeType>(idx - 1);
            item.displayName = "item " + std::to_string(idx);
            table.items.push_back(item);
        }
        for (int idx = 1; idx <= 4; ++idx) {
            RelicData relic;
            relic.idx = idx;
            relic.displayName = "relic " + std::to_string(idx);
            table.relics.push_back(relic);
        }
        LotDatabaseStaticJson& lots = LotDatabaseStaticJson::Inst();
        lots.normalItemLotGradePercents = {50, 80, 95, 100};
        lots.rareItemLotGradePercents = {20, 50, 75, 95, 100};
    }

    Piece& AddPiece(int idx, int upgrade = 0) {
        Piece& piece = inventory().AddEquipment(idx);
        piece.upgrade = upgrade;
        inventory().Save();
        return piece;
    }
    Character& FirstCharacter() { return roster().characters.front(); }
};

}  // namespace ravenmark
