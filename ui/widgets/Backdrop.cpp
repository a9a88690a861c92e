#include "ui/widgets/Backdrop.h"

#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

ViewBuilder AddDimmedBackdrop(const ViewBuilder& parent) {
    ViewBuilder dim = parent.Child("Dim").Stretch();
    dim.AddImage("", widget_style::kDim);  // an image takes the presses: none reach what lies under it
    return dim;
}

ViewBuilder BuildPopupPanel(ViewBuilder& self, float width, float height) {
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    AddDimmedBackdrop(root);
    ViewBuilder panel = root.Child("Panel").Size(width, height);
    panel.AddImage(widget_style::kPanelSprite, widget_style::kPanelColor);
    return panel;
}

}  // namespace ravenmark
