#pragma once
#include "ui/ViewBuilder.h"

namespace ravenmark {

// The common shape of a pop-up: a "RootView" that dims the whole screen and a
// centred panel of the given size, returned for the pop-up's own content.
inline ViewBuilder BuildPopupPanel(ViewBuilder& self, float width, float height) {
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    root.AddImage("", Color{0.0f, 0.0f, 0.0f, 0.6f});
    ViewBuilder panel = root.Child("Panel").Size(width, height);
    panel.AddImage("PopupFrame", Color{0.16f, 0.17f, 0.22f, 0.96f});
    return panel;
}

}  // namespace ravenmark
