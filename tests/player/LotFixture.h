/*
 * Builds lot definitions for purchase tests and turns purchase results into plain numbers to
 * compare. MakeLot fills one lot from its prices and the name of a grade table, LotFixture keeps
 * ready-made character and equipment lots as members, and RosterFixture's SetUp supplies the
 * tables those names refer to.
 */
#pragma once
// The lots as the shipped content defines them, built in code on the small tables of RosterFixture.
#include "data/tables/LotDatabaseStaticJson.h"
#include "player/LotPurchase.h"
#include "tests/player/RosterFixture.h"

namespace ravenmark {

inline LotData MakeLot(std::string name, GameDataType kind, std::vector<LotMoneyPrice> money,
                       std::vector<LotScrollPrice> scrolls, std::string table, int guaranteed = -1,
                       std::string multiTable = "") {
    LotData lot;
    // Must run before table is moved from below. "normalLotGradePercents" gives page 1,
    // "rareLotGradePercents" page 2, and any other name, the empty one included, page 3.
    lot.page = table.starts_with("normal") ? 1 : table.starts_with("rare") ? 2 : 3;
    lot.lotName = std::move(name);
    lot.gameDataType = kind;
    lot.buttonCounts = {1, 10};
    lot.moneyPrices = std::move(money);
    lot.scrollPrices = std::move(scrolls);
    lot.gradePercents = std::move(table);
    lot.multiLotGuaranteedGrade = guaranteed;
    lot.multiLotGradePercents = std::move(multiTable);
    return lot;
}

// The idx of each record a purchase won, in draw order.
inline std::vector<int> IdxsOf(const LotResult& result) {
    std::vector<int> idxs;
    for (const DropLootRef& record : result.records)
        idxs.push_back(record->idx);
    return idxs;
}

// The lots are built with the fixture object, before SetUp fills the tables. That works because a
// lot holds just the name of its table, not the percentages.
struct LotFixture : RosterFixture {
    // Declared above the lots because members initialise in declaration order and the lots'
    // initialisers read these.
    const GameDataType C = GameDataType::Character, E = GameDataType::Equipment;
    LotData normalCharacter = MakeLot("NormalCharacterLotByStone", C,
                                      {{MoneyType::Coin, 1000}, {MoneyType::LegendCharacterStone, 0}}, {},
                                      "normalLotGradePercents");
    LotData rareCharacter =
        MakeLot("RareCharacterLotByStone", C,
                {{MoneyType::Coin, 10000}, {MoneyType::LegendCharacterStone, 0}}, {}, "rareLotGradePercents");
    LotData legendCharacter = MakeLot("LegendCharacterLotByStone", C,
                                      {{MoneyType::Coin, 100000}, {MoneyType::LegendCharacterStone, 50}}, {},
                                      "legendLotGradePercents", 4, "legendLotGradePercents");
    LotData legendCharacterScroll =
        MakeLot("LegendCharacterLotByScroll", C, {}, {{LootScrollType::LegendCharacterScroll, 1}},
                "legendLotGradePercents", 4, "legendLotGradePercents");
    LotData normalEquipment =
        MakeLot("NormalEquipmentLotByStone", E,
                {{MoneyType::Coin, 500}, {MoneyType::LegendEquipmentStone, 0}}, {}, "normalLotGradePercents");
    // Single draws and multi draws name different tables here, while the legend character lots use
    // one table for both. Guaranteed grade 4 is SSS, counting from B = 0.
    LotData legendEquipment = MakeLot("LegendEquipmentLotByStone", E,
                                      {{MoneyType::Coin, 50000}, {MoneyType::LegendEquipmentStone, 50}}, {},
                                      "legendLotGradePercents", 4, "legendEquipmentLotGradePercents");
};

}  // namespace ravenmark
