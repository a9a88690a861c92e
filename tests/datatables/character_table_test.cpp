/*
 * Checks how a character record becomes battle stats and pooled scene objects. Most cases fill a
 * StatMap from one fixed record, apply level, grade, element, boss or gear steps in place, and
 * compare the result with the arithmetic written out. The later cases load small JSON tables to
 * check sorting, object reuse through ObjectPool and the null results for characters that cannot
 * be built.
 */
#include <gtest/gtest.h>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "foundation/presentation/ObjectPool.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

using Db = CharacterDatabaseStaticJson;

// The element values all differ, so a value that lands in the wrong stat shows up in a comparison.
// The tests scale from these numbers, so changing one here changes the expected results below.
GameData Record(ElementType element = ElementType::FIRE, GradeType grade = GradeType::B) {
    GameData data;
    data.idx = 7;
    data.elementType = element;
    data.gradeType = grade;
    data.maxHp = 100.0f;
    data.maxMp = 50.0f;
    data.attack = 20.0f;
    data.defence = 10.0f;
    data.behaviourPoint = 99.0f;
    data.water = 1.0f;
    data.light = 2.0f;
    data.dark = 3.0f;
    data.normal = 4.0f;
    data.forest = 6.0f;
    data.fire = 7.0f;
    return data;
}

// The order matters: the second call scales the base values that the first one wrote.
StatMap Grown(const GameData& data, int level, int upgrade) {
    StatMap stats;
    Db::SetBaseStats(stats, data);
    Db::SetLevelAndUpgradePoint(stats, level, upgrade, data.gradeType);
    return stats;
}

float Base(StatMap& stats, StatType type) {
    return stats.at(type).BasePoint();
}

TEST(CharacterStats, BaseStatsHoldEveryStatAndBpStartsAtZero) {
    StatMap stats;
    Db::SetBaseStats(stats, Record());
    EXPECT_EQ(stats.size(), 28u);
    // The record's behaviourPoint is 99, yet the action bar must start empty, so that value may
    // not end up in bp.
    EXPECT_EQ(Base(stats, StatType::bp), 0.0f);
    EXPECT_EQ(Base(stats, StatType::maxHp), 100.0f);
    EXPECT_EQ(Base(stats, StatType::dark), 3.0f);
}

TEST(CharacterStats, LevelOneGradeBUpgradeZeroKeepsTheTableValues) {
    StatMap stats = Grown(Record(), 1, 0);
    EXPECT_EQ(Base(stats, StatType::maxHp), 100.0f);
    EXPECT_EQ(Base(stats, StatType::maxMp), 50.0f);
    EXPECT_EQ(Base(stats, StatType::attack), 20.0f);
    EXPECT_EQ(Base(stats, StatType::defence), 10.0f);
}

TEST(CharacterStats, GradeSAtLevelElevenScalesByGradeAndLevelStep) {
    // Level 11 is ten steps above level 1. Health and attack gain 0.2 of their base per step,
    // giving a factor of 3.0, while defence reaches 2.8. Grade S multiplies these three by 1.15,
    // but maxMp grows by a tenth and takes no grade factor.
    StatMap stats = Grown(Record(ElementType::FIRE, GradeType::S), 11, 0);
    EXPECT_FLOAT_EQ(Base(stats, StatType::maxHp), 1.15f * 3.0f * 100.0f);
    EXPECT_FLOAT_EQ(Base(stats, StatType::attack), 1.15f * 3.0f * 20.0f);
    EXPECT_FLOAT_EQ(Base(stats, StatType::defence), 1.15f * 2.8f * 10.0f);
    EXPECT_FLOAT_EQ(Base(stats, StatType::maxMp), 1.1f * 50.0f);
}

TEST(CharacterStats, UpgradeTenIsOneAndAHalfTimesTheLevelAndGradeValues) {
    const GameData data = Record(ElementType::FIRE, GradeType::SSS);
    StatMap plain = Grown(data, 30, 0);
    StatMap upgraded = Grown(data, 30, 10);
    // Comparing with the same character at upgrade 0 cancels the level and grade factors, so this
    // holds whatever those are. Speed is outside the list because upgrades leave it alone.
    for (StatType type : {StatType::maxHp, StatType::maxMp, StatType::attack, StatType::defence})
        EXPECT_FLOAT_EQ(Base(upgraded, type), 1.5f * Base(plain, type)) << StatTypeName(type);
    EXPECT_EQ(Base(upgraded, StatType::speed), Base(plain, StatType::speed));
}

struct ElementCase {
    ElementType element;
    float fire, water, forest, light, dark, normal;
};

// FIRE gets 5 for its own element, 20 for forest, which it beats, and -20 for water, which beats
// it. LIGHT ends with dark at -20 and NORMAL with its own point at -20: where several writes meet
// on one element, the weakness value has to be the last.
TEST(CharacterStats, ElementPointWritesLeaveTheWeaknessWriteStanding) {
    // Table values: fire 7, water 1, forest 6, light 2, dark 3, normal 4.
    const ElementCase cases[] = {
        {ElementType::FIRE, 5, -20, 20, 2, 3, 4},
        {ElementType::LIGHT, 7, 1, 6, 5, -20, 4},
        {ElementType::DARK, 7, 1, 6, -20, 5, 4},
        {ElementType::NORMAL, 7, 1, 6, 2, 3, -20},
    };
    for (const ElementCase& c : cases) {
        StatMap stats;
        Db::SetBaseStats(stats, Record(c.element));
        Db::SetBaseEelementPoint(stats, c.element);
        // The loop turns the index into an ElementType, so these values must stay in the order of
        // that enumeration.
        const float expected[] = {c.fire, c.water, c.forest, c.light, c.dark, c.normal};
        for (int e = 0; e < 6; ++e)
            EXPECT_EQ(Base(stats, ElementPoint(ElementType(e))), expected[e])
                << ElementTypeName(c.element) << " " << ElementTypeName(ElementType(e));
    }
}

TEST(CharacterStats, AnElementOutsideTheWheelWritesNothing) {
    StatMap stats;
    Db::SetBaseStats(stats, Record());
    // ALL has no place on the wheel. The size check proves that no extra entry was added, and fire
    // keeps its table value of 7 instead of becoming 5.
    Db::SetBaseEelementPoint(stats, ElementType::ALL);
    EXPECT_EQ(stats.size(), 28u);
    EXPECT_EQ(Base(stats, StatType::fire), 7.0f);
}

TEST(CharacterStats, ABossAtStageLevelTenGetsItsBonuses) {
    GameData data = Record();
    data.ignoreDefence = 1.0f;
    data.accuracy = 90.0f;
    StatMap stats = Grown(data, 10, 0);
    // Read before the bonuses, because SetEnemyBonusStats overwrites the same map.
    const float maxHp = Base(stats, StatType::maxHp);
    const float maxMp = Base(stats, StatType::maxMp);
    Db::SetEnemyBonusStats(stats, EnemyPowerType::Boss, 10);
    EXPECT_FLOAT_EQ(Base(stats, StatType::ignoreDefence), 21.0f);
    EXPECT_FLOAT_EQ(Base(stats, StatType::accuracy), 100.0f);
    EXPECT_FLOAT_EQ(Base(stats, StatType::effectResistance), 14.0f);
    EXPECT_FLOAT_EQ(Base(stats, StatType::effectAccuracy), 6.0f);
    EXPECT_FLOAT_EQ(Base(stats, StatType::maxHp), maxHp * 4.0f);
    // Stage level 10 counts as nine steps of 1%, added before the boss factor. A maxMp of 50 would
    // go to 54.5 and then to 87.2.
    EXPECT_FLOAT_EQ(Base(stats, StatType::maxMp), (maxMp + maxMp * 0.09f) * 1.6f);
}

TEST(CharacterStats, EquipmentCopiesScaleByUpgradeAndRelicCopiesByCount) {
    std::vector<ModifierRef> definition = {
        std::make_shared<BaseStatModifyer>(StatModifyType::Fixed, StatType::attack, 10.0f)};
    EXPECT_FLOAT_EQ(Db::DeepCopyEquipmentStatAndUpgrade(definition, 0)[0]->amount, 10.0f);
    // Upgrade 10 gives the same factor of 1.5 that a character gets at upgrade 10.
    EXPECT_FLOAT_EQ(Db::DeepCopyEquipmentStatAndUpgrade(definition, 10)[0]->amount, 15.0f);
    EXPECT_FLOAT_EQ(Db::DeepCopyRelicStatAndUpgrade(definition, 1)[0]->amount, 10.0f);
    EXPECT_FLOAT_EQ(Db::DeepCopyRelicStatAndUpgrade(definition, 2)[0]->amount, 15.0f);
    // The first relic counts in full and further copies add half the amount: 10, 15, then 20.
    EXPECT_FLOAT_EQ(Db::DeepCopyRelicStatAndUpgrade(definition, 3)[0]->amount, 20.0f);
    // Modifiers are held by shared pointer, so scaling the definition's own object would change
    // the amount for all later users of that definition.
    auto copy = Db::DeepCopyRelicStatAndUpgrade(definition, 3)[0];
    EXPECT_NE(copy, definition[0]) << "a copy, never the definition's own modifier";
    EXPECT_FLOAT_EQ(definition[0]->amount, 10.0f);

    StatMap stats;
    Db::SetBaseStats(stats, Record());
    // The entry with a null definition has to be skipped. The other adds a fixed 10 to the base
    // attack of 20, so EquipmentPoint is the total of 30 and not just the bonus.
    Db::AddRelicStats(stats, {{&definition, 1}, {nullptr, 1}});
    ASSERT_EQ(stats.at(StatType::attack).EquipmentModifyers().size(), 1u);
    EXPECT_FLOAT_EQ(stats.at(StatType::attack).EquipmentPoint(), 30.0f);
}

TEST(CharacterStats, CustomEnemyStatsFollowTheirOwnSteps) {
    GameData data = Record(ElementType::LIGHT, GradeType::A);
    std::vector<BaseStat> list = Db::GetEnemyCustomBaseStats(data, 11, 2, EnemyPowerType::MiddleBoss);
    ASSERT_EQ(list.size(), 28u);
    // Searches the list for a stat and returns -1 if it is absent, a value that none of the
    // expectations below use.
    auto at = [&](StatType type) {
        for (BaseStat& stat : list)
            if (stat.statType == type) return stat.BasePoint();
        return -1.0f;
    };
    const float g = 1.08f;
    // Ten level steps take 100 to 300, grade A to 324, upgrade 2 to 356.4 and the middle boss
    // factor to 891.
    EXPECT_FLOAT_EQ(at(StatType::maxHp), (100.0f + 100.0f * 0.2f * 10.0f) * g * 1.1f * 2.5f);
    float mp = 50.0f * 1.1f;
    // Mana takes three rises of 10% on top of each other, 55, 60.5 and 66.55, and then the factor
    // 1.5. The grade factor g is not applied to it.
    mp = mp + mp * 0.1f;
    mp = mp + mp * 0.1f;
    EXPECT_FLOAT_EQ(at(StatType::maxMp), mp * 1.5f);
    EXPECT_EQ(at(StatType::light), 5.0f);
    // Custom stats use a milder weakness: a LIGHT enemy gets -10 for dark here, where
    // SetBaseEelementPoint leaves -20.
    EXPECT_EQ(at(StatType::dark), -10.0f);
    EXPECT_EQ(at(StatType::ignoreDefence), 20.0f);
    EXPECT_EQ(list.front().statType, StatType::maxHp);
    EXPECT_EQ(list.back().statType, StatType::normal);
}

TEST(CharacterTable, MaxLevelAndTheElementWheel) {
    EXPECT_EQ(Db::CalculateMaxLevel(0), 50);
    EXPECT_EQ(Db::CalculateMaxLevel(10), 100);
    // Water beats fire and fire beats forest. ALL has no counterpart and is returned as it came.
    EXPECT_EQ(Db::GetStrengthElement(ElementType::WATER), ElementType::FIRE);
    EXPECT_EQ(Db::GetWeaknessElement(ElementType::FOREST), ElementType::FIRE);
    EXPECT_EQ(Db::GetWeaknessElement(ElementType::ALL), ElementType::ALL);
    EXPECT_EQ(Db::CunvertElementTypeToStatType(ElementType::NORMAL), StatType::normal);
}

TEST(CharacterTable, SortPutsHigherGradesFirstThenElementPositionAndHigherIdx) {
    Db table;
    // Grade 4 puts 300 first although its element comes last. Among the grade 3 records element 0
    // precedes element 1, which leaves 100 at the end, and 205 precedes 201 by its higher idx.
    table.LoadFromText(R"([
        {"idx": 201, "gradeType": 3, "elementType": 0},
        {"idx": 300, "gradeType": 4, "elementType": 5},
        {"idx": 205, "gradeType": 3, "elementType": 0},
        {"idx": 150, "gradeType": 3, "elementType": 0, "battlePositionType": 2},
        {"idx": 100, "gradeType": 3, "elementType": 1}
    ])",
                       "characters.json");
    table.SortCharacterList();
    std::vector<int> order;
    for (const GameData& data : table.characters)
        order.push_back(data.idx);
    EXPECT_EQ(order, (std::vector<int>{300, 205, 201, 150, 100}));
    // The two-argument form is a three-way comparison, so a record compared with itself gives 0.
    EXPECT_EQ(Db::SortCharacterList(table.characters[1], table.characters[1]), 0);
}

// Objects are taken from the pool component, so SetUp puts one in the scene before a test asks for
// a character.
struct CharacterObjectTest : ::testing::Test {
    HeadlessEngine engine;
    Db table;
    void SetUp() override {
        engine.scene().CreateObject("Pool")->AddComponent<ObjectPool>();
        table.LoadFromText(R"([{"idx": 1, "elementType": 0}, {"idx": 99, "elementType": 3}])",
                           "characters.json");
    }
    // The hooks are static and a test's attach callback captures a local counter by reference, so
    // they must be gone before another test builds an object.
    void TearDown() override { Db::characterObjectHooks = {}; }
};

TEST_F(CharacterObjectTest, ObjectsArePooledPerCharacterPathAndBuiltFromTheirTemplate) {
    int attached = 0;
    Db::characterObjectHooks.attach = [&](GameObject*, const GameData& data, const CharacterTemplate&) {
        EXPECT_EQ(data.idx, 1);
        ++attached;
    };
    EXPECT_EQ(Db::CharacterObjectPath(*table.FindOfIdx(1)), "Characters/0_FIRE/1");
    GameObject* first = table.CreateCharacterGameObject(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(ObjectPool::Inst()->GetCount("Characters/0_FIRE/1"), 1);
    EXPECT_NE(first->Find("HUDPos"), nullptr);
    // An inactive object counts as free. The next request gets it back, and the one after that
    // needs a new object because the first is in use again.
    first->SetActive(false);
    EXPECT_EQ(table.CreateCharacterGameObject(1), first) << "a free pooled object is reused";
    GameObject* second = table.CreateCharacterGameObject(1);
    EXPECT_NE(second, first);
    // Three requests built two objects, so the attach hook runs when an object is built and not
    // when it is reused.
    EXPECT_EQ(attached, 2);
}

TEST_F(CharacterObjectTest, AMissingTemplateOrCharacterGivesNullAndADebugLine) {
    // Character 99 has a record but no template, while 12345 has no record at all. Both give null,
    // and the log line tells the two causes apart.
    EXPECT_EQ(table.CreateCharacterObject(99), nullptr);
    EXPECT_TRUE(engine.log().Contains("Characters/3_LIGHT/99"));
    EXPECT_EQ(table.CreateCharacterObject(12345), nullptr);
    EXPECT_TRUE(engine.log().Contains("no character 12345"));
}

}  // namespace
}  // namespace ravenmark
