/*
 * Checks how a stat turns its base point into an equipment point and then a result point, and how
 * changes at each layer show up on the next read. A parameterized table covers the arithmetic of
 * the result layer, and the single tests cover equipment, removal, dirty flags and the numeric
 * values of the enums. Modifiers are shared pointers built by one helper, so a test decides
 * whether two entries are the same object or only equal in value.
 */
#include <gtest/gtest.h>

#include "foundation/BaseStat.h"

namespace ravenmark {
namespace {

// The modifier's own stat type is attack for every caller, even where the stat under test is
// defence or speed. The expected values there show that the stat applies it all the same.
ModifierRef Mod(StatModifyType type, float amount) {
    return std::make_shared<BaseStatModifyer>(type, StatType::attack, amount);
}
constexpr auto Fixed = StatModifyType::Fixed;
constexpr auto FixedRate = StatModifyType::FixedRate;
constexpr auto Rate = StatModifyType::Rate;

struct ResultCase {
    const char* name;
    float base;
    std::vector<std::pair<StatModifyType, float>> modifiers;
    float expected;
};

class ResultLayerTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultLayerTest, Computes) {
    const ResultCase& c = GetParam();
    BaseStat stat(StatType::attack, c.base);
    for (auto [type, amount] : c.modifiers)
        stat.AddModifyer(Mod(type, amount));
    EXPECT_FLOAT_EQ(stat.ResultPoint(), c.expected) << c.name;
}

// Fixed amounts are added first, then the fixed rate: (200 + 50) * 1.10 = 275. A rate r above zero
// multiplies by 2 - 100 / (100 + r), so 100 gives 1.5 and 275 becomes 412.5. Below zero the factor
// is 100 / (100 - r), so -100 halves 80 to 40. For a negative point the two factors swap, which
// keeps a raise a raise: -10 with rate 100 becomes -5, and with -100 it becomes -15.
INSTANTIATE_TEST_SUITE_P(
    Stats, ResultLayerTest,
    ::testing::Values(ResultCase{"no modifiers", 200, {}, 200},
                      ResultCase{"fixed then fixed rate", 200, {{Fixed, 50}, {FixedRate, 10}}, 275},
                      ResultCase{"with rate 100", 200, {{Fixed, 50}, {FixedRate, 10}, {Rate, 100}}, 412.5f},
                      ResultCase{"rate minus 50", 200, {{Rate, -50}}, 200.0f * 100.0f / 150.0f},
                      ResultCase{"rate minus 100 halves", 80, {{Rate, -100}}, 40},
                      ResultCase{"rate plus 100 on negative", -10, {{Rate, 100}}, -5},
                      ResultCase{"rate minus 100 on negative", -10, {{Rate, -100}}, -15},
                      ResultCase{"fixed rate on negative", -10, {{FixedRate, 50}}, -5},
                      ResultCase{"zero stays zero", 0, {{FixedRate, 50}, {Rate, 30}}, 0},
                      ResultCase{"unknown kind ignored", 10, {{static_cast<StatModifyType>(7), 99}}, 10}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the
        // spaces of the readable case name are replaced.
        std::string n = info.param.name;
        for (char& ch : n)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

// Both stats stand at -10 before the fixed rate counts, yet only the one whose base is negative
// rises to -5. The one pushed below zero by equipment stays at -10.
TEST(BaseStatTest, EquipmentLayerTestsTheBasePointForItsNegativeCase) {
    BaseStat pushedNegative(StatType::defence, 10);
    pushedNegative.AddEquipment(Mod(Fixed, -20));
    pushedNegative.AddEquipment(Mod(FixedRate, 50));
    EXPECT_FLOAT_EQ(pushedNegative.EquipmentPoint(), -10);

    BaseStat negativeBase(StatType::defence, -10);
    negativeBase.AddEquipment(Mod(Fixed, 0));
    negativeBase.AddEquipment(Mod(FixedRate, 50));
    EXPECT_FLOAT_EQ(negativeBase.EquipmentPoint(), -5);
}

TEST(BaseStatTest, ModifiersAreRemovedByIdentity) {
    BaseStat stat(StatType::attack, 100);
    ModifierRef raise = Mod(Rate, 100);
    ModifierRef twin = Mod(Rate, 100);  // equal values, another object
    stat.AddModifyer(raise);
    // Adding the same object twice stacks it: the rates sum to 200, which gives 100 * (2 - 100 /
    // 300), about 166.67.
    stat.AddModifyer(raise);
    EXPECT_FLOAT_EQ(stat.ResultPoint(), 100 * (2 - 100.0f / 300.0f));
    stat.RemoveModifyer(twin);
    // Removing an object that was not added still leaves the stat dirty, and the recomputed value
    // is the same.
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_FLOAT_EQ(stat.ResultPoint(), 100 * (2 - 100.0f / 300.0f));
    stat.RemoveModifyer(raise);
    // One removal takes out one of the two entries, so the stat is still raised until the second
    // removal.
    EXPECT_EQ(stat.IsLowHigh(), 1);
    stat.RemoveModifyer(raise);
    EXPECT_FLOAT_EQ(stat.ResultPoint(), 100);
    EXPECT_EQ(stat.IsLowHigh(), 0);
}

TEST(BaseStatTest, BaseAndEquipmentChangesReachTheResultLayerLazily) {
    BaseStat stat(StatType::speed, 100);
    stat.AddModifyer(Mod(Fixed, 10));
    EXPECT_FLOAT_EQ(stat.ResultPoint(), 110);
    stat.AddEquipment(Mod(FixedRate, 20));
    EXPECT_TRUE(stat.IsDirtyEquipment());
    EXPECT_FLOAT_EQ(stat.ResultPoint(), 130);
    EXPECT_EQ(stat.IsLowHighEquipment(), 1);
    // The base falls to 0, so the 20 percent of equipment yields 0 and only the fixed 10 of the
    // result layer remains.
    stat.AddBaseStatPoint(-100);
    EXPECT_FLOAT_EQ(stat.EquipmentPoint(), 0);
    EXPECT_FLOAT_EQ(stat.ResultPoint(), 10);
    EXPECT_EQ(stat.IsLowHigh(), 1);
    EXPECT_EQ(stat.IsLowHighEquipment(), 0);
}

TEST(BaseStatTest, ParameterlessStatReadsZeroUntilChanged) {
    BaseStat stat;
    EXPECT_EQ(stat.statType, StatType::maxHp);
    EXPECT_FLOAT_EQ(stat.ResultPoint(), 0);
    stat.SetBasePoint(5);
    EXPECT_FLOAT_EQ(stat.ResultPoint(), 5);
    BaseStatModifyer original(Rate, StatType::dodge, 3);
    ModifierRef copy = original.DeepCopy();
    EXPECT_EQ(copy->statType, StatType::dodge);
    EXPECT_EQ(copy->amount, 3);
}

TEST(EnumsTest, ElementPointsAndStoredValues) {
    EXPECT_EQ(ElementPoint(ElementType::FIRE), StatType::fire);
    EXPECT_EQ(ElementPoint(ElementType::NORMAL), StatType::normal);
    EXPECT_EQ(ToInt(ElementPoint(ElementType::ALL)), 106);
    EXPECT_EQ(ToInt(StatType::damageReduction), 21);
    EXPECT_EQ(ToInt(BattleModeType::None), 6);
    EXPECT_EQ(ToInt(static_cast<GradeType>(42)), 42);  // out of range values stay as they are
}

}  // namespace
}  // namespace ravenmark
