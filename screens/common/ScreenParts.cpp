/*
 * Creates body text lines and recolours tab-like buttons, so that screens using them look alike.
 */
#include "screens/common/ScreenParts.h"

#include "foundation/presentation/ColorSystem.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

// The line starts empty; the caller keeps the returned pointer to fill it.
Text* AddTextLine(const ViewBuilder& parent, const std::string& name, float x, float y, float width,
                  int fontSize, TextAnchor anchor) {
    Text* text = parent.Child(name).Size(width, 48).At(x, y).AddText("", fontSize, anchor);
    text->color = widget_style::kBodyColor;
    return text;
}

// Only colours change, so the button stays clickable either way. Without a ColorSystem it keeps
// its previous look.
void SetTabLook(LabeledButton& button, bool active) {
    const ColorSystem* colors = ColorSystem::Inst();
    if (!colors) return;
    button.face->color = active ? colors->buttonGrayBackEnable : colors->buttonGrayBackDisable;
    button.label->color = active ? colors->textGrayEnable : colors->textGrayDisable;
}

}  // namespace ravenmark
