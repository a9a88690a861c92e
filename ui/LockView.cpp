/*
 * Builds a full-size dark layer with one message and shows it with the caller's text.
 */
#include "ui/LockView.h"

namespace ravenmark {

void LockView::BuildView(ViewBuilder& self) {
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    root.AddImage("", Color{0.0f, 0.0f, 0.0f, 0.75f});  // catches every touch under it
    centerText = root.Child("CenterText").Size(1200, 120).AddText("ui_lock_wait", 44);
}

// centerText is used unchecked; BuildView sets it only for a view without scene content.
void LockView::InitOpen(const std::string& text) {
    Open();
    centerText->text = text;
}

}  // namespace ravenmark
