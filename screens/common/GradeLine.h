#pragma once
// The grade line under a character's, piece's or item's name ("A 등급", "A Grade", "A等級"), in
// the player's language.
#include <string>

#include "foundation/Enums.h"

namespace ravenmark {

std::string GradeLine(GradeType gradeType);

}  // namespace ravenmark
