#pragma once
// What lies behind every pop-up: the whole screen dimmed, taking the presses meant for what is
// underneath, and a centred panel for the pop-up's own content.
#include "ui/ViewBuilder.h"

namespace ravenmark {

// A full-screen dimming image under `parent`, named "Dim"; it takes the presses.
ViewBuilder AddDimmedBackdrop(const ViewBuilder& parent);

// Makes `self` a pop-up: a stretched "RootView" (the backdrop) and a centred "Panel" of the given
// size, returned for the pop-up's content.
ViewBuilder BuildPopupPanel(ViewBuilder& self, float width, float height);

}  // namespace ravenmark
