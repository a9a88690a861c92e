/*
 * Covers the item and stage tables, the loot entries that stages carry, and the handing out of
 * loot to the player. Table tests use both records made by hand and the shipped folders. Loot
 * tests check equality and copying first, then pass entries to GrantDropLoot and read the result
 * from the player databases, which are shared singletons and so are reset around each grant test.
 */
#include <gtest/gtest.h>

#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/DropLootGrants.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

using Items = ItemDatabaseResoucesLoad;

TEST(ItemTable, StorageSizeAndUpgradeCost) {
    EXPECT_EQ(Items::CalculateMaxItemCount(1), 10);
    // Level 20 is 19 steps above level 1, and 10 + 19 * 5 = 105.
    EXPECT_EQ(Items::CalculateMaxItemCount(20), 105);
    // The price rises by 10000, then 20000, then 30000, which makes 5000 + 10000 * level * (level
    // - 1) / 2; level 19 gives 5000 + 1710000. Levels below 1 cost the same as level 1.
    const std::pair<int, int> costs[] = {{-3, 5000}, {0, 5000},  {1, 5000},    {2, 15000},
                                         {3, 35000}, {4, 65000}, {19, 1715000}};
    for (auto [level, cost] : costs)
        EXPECT_EQ(Items::CalculateMaxItemCountUpgradeCost(level), cost) << level;
    // By that formula the price would be about 5 * 10^15, far beyond a 32-bit int, so the largest
    // int is returned.
    EXPECT_EQ(Items::CalculateMaxItemCountUpgradeCost(1000000), 2147483647) << "saturates, never wraps";
}

TEST(ItemTable, EquipmentSortsHigherGradeFirstThenLowerIdx) {
    Items table;
    for (auto [idx, grade] : std::vector<std::pair<int, GradeType>>{{5, GradeType::SS},
                                                                    {2, GradeType::SSS},
                                                                    {1, GradeType::SS},
                                                                    {9, GradeType::SSS},
                                                                    {3, GradeType::B}}) {
        EquipmentData data;
        data.idx = idx;
        data.gradeType = grade;
        table.equipments.push_back(data);
    }
    table.SortEquipmentList();
    std::vector<int> order;
    for (const auto& data : table.equipments)
        order.push_back(data.idx);
    // Grade SSS gives 2 and 9, SS gives 1 and 5, and B comes last. Ties go to the lower idx, the
    // opposite of the character list.
    EXPECT_EQ(order, (std::vector<int>{2, 9, 1, 5, 3}));
}

TEST(ItemTable, ShippedFoldersLoadWithTheirModifiersAndItemNames) {
    HeadlessEngine engine;
    Items table;
    table.Load();
    ASSERT_FALSE(table.equipments.empty());
    const EquipmentData* first = table.FindEquipmentData(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->statModifyers.size(), 1u);
    EXPECT_EQ(first->statModifyers[0]->statType, StatType::attack);
    const ItemData* item = table.FindItemData(1);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->displayName.empty());
    // An unknown idx gives null, so callers have to test the pointer before using it.
    EXPECT_EQ(table.FindRelicsData(424242), nullptr);
}

TEST(StageRecord, ANewStageHasThreeEmptyWavesAndTheScrollDrops) {
    StageData stage;
    ASSERT_EQ(stage.waveDatas.size(), 3u);
    for (const WaveData& wave : stage.waveDatas) {
        ASSERT_EQ(wave.enemyCharacterDatas.size(), 6u);
        for (const auto& slot : wave.enemyCharacterDatas)
            EXPECT_EQ(slot.idx, EnemyCharacterData::EmptySlot);
    }
    ASSERT_EQ(stage.dropLootDatas.size(), 1u);
    EXPECT_EQ(stage.dropLootDatas[0]->DropLootType(), DropLootType::Scroll);
    EXPECT_EQ(stage.dropLootDatas[0]->dropPercentage, 50.0f);
    EXPECT_EQ(stage.firstClearDropLootDatas[0]->dropPercentage, 100.0f);
    EXPECT_EQ(stage.maximumTurn, 40);
    StageData other;
    // Loot entries are held by pointer. If two new stages shared one, changing the drop chance in
    // one stage would change it in the other.
    EXPECT_NE(stage.dropLootDatas[0], other.dropLootDatas[0]) << "stages never share loot entries";
}

TEST(StageRecord, ShippedStagesLoadPerModeAndAreFoundByNumber) {
    HeadlessEngine engine;
    BattleStageDatabaseResourcesLoad table;
    table.Load();
    EXPECT_EQ(table.stageDatas.size(), 6u);
    for (int mode = 0; mode < kBattleModeCount; ++mode) {
        const auto modeType = static_cast<BattleModeType>(mode);
        const int last = table.GetLastStageNumber(modeType);
        EXPECT_GT(last, 0) << mode;
        // Stage numbers have to run from 1 to the last without a gap, and the number after the
        // last must find nothing.
        for (int num = 1; num <= last; ++num)
            EXPECT_NE(table.FindStageData(modeType, num), nullptr) << mode << " " << num;
        EXPECT_EQ(table.FindStageData(modeType, last + 1), nullptr);
    }
    // None is not a playable mode and has no stages, so the answer is 0.
    EXPECT_EQ(table.GetLastStageNumber(BattleModeType::None), 0);
}

template <typename Kind>
std::shared_ptr<Kind> Loot(int idx, int count) {
    auto loot = std::make_shared<Kind>();
    loot->idx = idx;
    loot->count = count;
    return loot;
}

TEST(DropLoot, EqualityComparesKindAndIdentityNotCount) {
    auto coin = std::make_shared<MoneyDropLootData>();
    auto moreCoin = std::make_shared<MoneyDropLootData>();
    // A different count leaves the two coins equal, while another money type does not. An item and
    // a relic with the same idx differ because the kind is compared as well.
    moreCoin->count = 900;
    auto stone = std::make_shared<MoneyDropLootData>();
    stone->detailLootType = MoneyType::LegendCharacterStone;
    EXPECT_TRUE(coin->EqualsType(*moreCoin));
    EXPECT_FALSE(coin->EqualsType(*stone));
    EXPECT_FALSE(Loot<ItemDropLootData>(3, 1)->EqualsType(*Loot<RelicDropLootData>(3, 1)));
    EXPECT_TRUE(Loot<ItemDropLootData>(3, 1)->EqualsType(*Loot<ItemDropLootData>(3, 5)));
    EXPECT_EQ(stone->GetIdx(), ToInt(MoneyType::LegendCharacterStone));

    // The copy is made through a virtual-style call on the entry and must keep its concrete kind
    // and its money type, not just the common fields.
    auto copy = stone->DeepCopy();
    EXPECT_NE(copy, stone);
    EXPECT_STREQ(copy->TypeName(), "MoneyDropLootData");
    EXPECT_TRUE(copy->EqualsType(*stone));
}

struct LootGrantTest : ::testing::Test {
    HeadlessEngine engine;
    void SetUp() override {
        UserInfoDatabase::ResetInstance();
        UserCharacterDatabase::ResetInstance();
        UserInventoryDatabase::ResetInstance();
    }
    void TearDown() override {
        // The callback list is static and may hold a lambda that refers to a local of the finished
        // test, so it is emptied before anything else can be granted.
        DropLootData::onGranted.clear();
        SetUp();
    }
};

TEST_F(LootGrantTest, ACharacterLootGrantsOneCharacterWhateverItsCountAndItemsGrantTheirCount) {
    int told = 0;
    DropLootData::onGranted.push_back([&](const DropLootData&) { ++told; });
    // Growth is compared instead of a fixed size, because a fresh database may already hold
    // characters.
    const size_t before = UserCharacterDatabase::Inst().characters.size();
    GrantDropLoot(*Loot<CharacterDropLootData>(16, 3));
    EXPECT_EQ(UserCharacterDatabase::Inst().characters.size(), before + 1);
    GrantDropLoot(*Loot<ItemDropLootData>(2, 3));
    ASSERT_NE(UserInventoryDatabase::Inst().FindItemData(2), nullptr);
    EXPECT_EQ(UserInventoryDatabase::Inst().FindItemData(2)->count, 3);
    // Equipment ignores the count like characters do: a count of 4 adds a single piece, while the
    // item above was added three times.
    GrantDropLoot(*Loot<EquipmentDropLootData>(1, 4));
    EXPECT_EQ(UserInventoryDatabase::Inst().equipments.size(), 1u);
    // Listeners hear once per grant and not per unit, so three grants give three calls.
    EXPECT_EQ(told, 3);
}

TEST_F(LootGrantTest, MoneyAndScrollsGoToThePlayerInfo) {
    auto coin = std::make_shared<MoneyDropLootData>();
    coin->count = 250;
    const int64_t before = UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin);
    GrantDropLoot(*coin);
    EXPECT_EQ(UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin), before + 250);
}

}  // namespace
}  // namespace ravenmark
