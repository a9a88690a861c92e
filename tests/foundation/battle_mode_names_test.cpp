/*
 * Checks that names and battle modes convert both ways for the values 0 to 5, and that an unknown
 * name, "None" included, gives no mode instead of a default.
 */
#include <gtest/gtest.h>

#include "foundation/BattleModeNames.h"

namespace ravenmark {
namespace {

TEST(BattleModeNames, EveryModeReadsBackFromItsNameAndOtherNamesAreNone) {
    for (int value = 0; value <= 5; ++value) {
        const auto mode = static_cast<BattleModeType>(value);
        EXPECT_EQ(BattleModeByName(BattleModeName(mode)), mode) << value;
    }
    EXPECT_STREQ(BattleModeName(BattleModeType::SpiritEarth), "SpiritEarth");
    EXPECT_EQ(BattleModeByName("adventure"), std::nullopt);
    EXPECT_EQ(BattleModeByName("None"), std::nullopt);
}

}  // namespace
}  // namespace ravenmark
