#pragma once
#include <map>

#include "foundation/BaseStat.h"

namespace ravenmark {

// The stats of one combatant or one screen: one BaseStat per StatType once
// SetBaseStats has filled it.
using StatMap = std::map<StatType, BaseStat>;

}  // namespace ravenmark
