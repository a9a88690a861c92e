/*
 * Fills the localized "ui_grade_line" pattern with the grade's name, so each language sets its own
 * wording.
 */
#include "screens/common/GradeLine.h"

#include "foundation/presentation/PresentationNames.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"

namespace ravenmark {

std::string GradeLine(GradeType gradeType) {
    return FormatText(Localize("ui_grade_line"), GradeTypeName(gradeType));
}

}  // namespace ravenmark
