/*
 * Sums a share per sacrifice that halves with each grade below the target: differences 1, 1 and 2
 * give 125, capped to 100.
 */
#include "player/SacrificeRate.h"

#include <algorithm>
#include <cmath>

namespace ravenmark {

float CalculateSacrificePercent(GradeType target, const std::vector<GradeType>& sacrifices) {
    float percent = 0.0f;
    for (GradeType sacrifice : sacrifices)
        percent += 100.0f * std::pow(0.5f, static_cast<float>(ToInt(target) - ToInt(sacrifice)));
    return std::min(percent, 100.0f);
}

}  // namespace ravenmark
