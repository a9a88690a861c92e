/*
 * Paints a graded picture onto an existing cell. Without a ColorSystem, frame and grade text both
 * fall back to the secondary widget colour.
 */
#include "screens/common/GradedCell.h"

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void DrawGradedCell(IconCell& cell, const std::string& sprite, GradeType grade, IconCell::Layout layout) {
    const ColorSystem* colors = ColorSystem::Inst();
    const Color gradeColor = colors ? colors->GetGradeColor(grade) : widget_style::kSecondaryColor;
    // Clear runs first, so the picture and text are set after its reset.
    cell.Clear(gradeColor);
    cell.SetPicture(sprite, layout);
    cell.topText->text = GradeTypeName(grade);
    cell.topText->color = gradeColor;
}

}  // namespace ravenmark
