#pragma once
#include <string>

#include "foundation/Enums.h"

namespace ravenmark {

// The names of currency and scroll kinds as icons and the colour file name
// them ("Coin", "RelicsScroll"); empty for a value outside the enumeration.
std::string MoneyTypeName(MoneyType moneyType);
std::string LootScrollTypeName(LootScrollType lootScrollType);
// Grade names as the interface writes them ("B" .. "SSS") and position names as icons name them
// ("Dealer"); empty outside the enumeration.
std::string GradeTypeName(GradeType gradeType);
std::string BattlePositionTypeName(BattlePositionType battlePositionType);

}  // namespace ravenmark
