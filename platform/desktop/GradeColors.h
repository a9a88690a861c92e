#pragma once
// The grade as the drawn art marks it: a rank from 1 (B) to 5 (SSS) and its colour, grey, blue,
// violet, orange and red, shared by the figures' grade marks and the collected things' pictures.
#include <string_view>

#include "platform/Math.h"

namespace ravenmark {

int GradeRank(std::string_view grade);  // "B" 1 … "SSS" 5; anything else 1
Color GradeColor(int rank);             // rank clamped to 1 … 5

}  // namespace ravenmark
