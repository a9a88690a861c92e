#pragma once
#include <string>

#include "foundation/Enums.h"

namespace ravenmark {

// The names of currency and scroll kinds as icons and the colour file name
// them ("Coin", "RelicsScroll"); empty for a value outside the enumeration.
std::string MoneyTypeName(MoneyType moneyType);
std::string LootScrollTypeName(LootScrollType lootScrollType);
// "B" … "SSS"; "Dealer" … "Multi" (also the position icons' names).
std::string GradeTypeName(GradeType gradeType);
std::string BattlePositionTypeName(BattlePositionType battlePositionType);

}  // namespace ravenmark
