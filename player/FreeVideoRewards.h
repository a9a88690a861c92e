#pragma once
// The free rewards for watching a rewarded video: coins scaled by the Adventure progress, a
// handful of stones, or a scroll or two. Ranges include both ends.
#include <cstdint>
#include <string>

#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/Enums.h"
#include "platform/Random.h"

namespace ravenmark {

inline constexpr const char* kCoinFreeReward = "coin_free_1";
inline constexpr const char* kStoneFreeReward = "stone_free_1";
inline constexpr const char* kScrollFreeReward = "character_scroll_free_1";

// Whether a watched video grants a free reward of that id.
bool IsFreeVideoReward(const std::string& rewardId);

// What a free reward gave, for its pop-up.
struct FreeVideoReward {
    enum class Kind { None, Money, Scroll };
    Kind kind = Kind::None;
    MoneyType moneyType = MoneyType::Coin;
    LootScrollType scrollType = LootScrollType::LegendCharacterScroll;
    int64_t amount = 0;
};

// The value row the free coins are based on: the row of the highest cleared Adventure stage (1
// when none is cleared). A progress beyond the table takes the highest row at or below it, so
// stages added before their rows never leave the reward without a base. Null on an empty table.
const ValueDatabaseStaticJson::ValueData* FreeCoinRewardRow();

// The free coins' range, 15 and 25 times the row's adventureCoin (0 and 0 without a row).
struct CoinRange {
    int64_t low = 0;
    int64_t high = 0;
};
CoinRange FreeCoinRewardRange();

// Grants the reward of that id and saves every player database; an id that is no free reward
// grants and saves nothing (Kind::None).
FreeVideoReward GrantFreeVideoReward(const std::string& rewardId, RandomSource& random);

}  // namespace ravenmark
