#pragma once
// The collection book's one-time reward: each definition the player has obtained pays its
// category's reward once.
#include <cstdint>

#include "foundation/Enums.h"
#include "player/ActionResult.h"

namespace ravenmark {

struct BookReward {
    MoneyType moneyType = MoneyType::Coin;
    int64_t amount = 0;
};

// Characters and items pay 25 character stones, equipment 25 equipment stones, relics one
// transcendence stone.
BookReward BookRewardOf(MissionType missionType);

// Pays the reward of the definition `idx` of the category, marks its mission rewarded and saves
// the player info. Refused, changing nothing stored, when the definition was never obtained or
// its reward was already collected.
ActionResult CollectBookReward(MissionType missionType, int32_t idx);

}  // namespace ravenmark
