#pragma once
// The success rate that material gives an upgrade, for characters and equipment alike. It only
// decides whether the step may be bought (it must reach 100 %); no number is drawn.
#include <vector>

#include "foundation/Enums.h"

namespace ravenmark {

// Each sacrifice d grades below the target adds 100 x 0.5^d percent; the sum is capped at 100.
float CalculateSacrificePercent(GradeType target, const std::vector<GradeType>& sacrifices);

}  // namespace ravenmark
