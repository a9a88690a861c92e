#pragma once
// A graded thing on an icon cell, the same in every list: the frame and the grade line in the
// grade's colour, and the picture.
#include <string>

#include "foundation/Enums.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

void DrawGradedCell(IconCell& cell, const std::string& sprite, GradeType grade, IconCell::Layout layout);

}  // namespace ravenmark
