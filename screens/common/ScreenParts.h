#pragma once
// Small parts the inventory screens share: a line of body text, and the look of a tab-like
// button (a panel or deck switch) that is or is not the current one.
#include <string>

#include "ui/ViewBuilder.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

// A text line of `width` x 48 centred at (x, y) in `parent`, in the body colour.
Text* AddTextLine(const ViewBuilder& parent, const std::string& name, float x, float y, float width,
                  int fontSize, TextAnchor anchor = TextAnchor::MiddleLeft);

// The current button on buttonGrayBackEnable with textGrayEnable, the others on
// buttonGrayBackDisable with textGrayDisable.
void SetTabLook(LabeledButton& button, bool active);

}  // namespace ravenmark
