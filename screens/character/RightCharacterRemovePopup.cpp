/*
 * Builds a confirmation with two buttons: one passes the removal on to CharacterInfoView and
 * closes, the other just closes.
 */
#include "screens/character/RightCharacterRemovePopup.h"

#include "screens/character/CharacterInfoView.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void RightCharacterRemovePopup::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 900, 420);
    messageText = panel.Child("MessageText").Size(820, 220).At(0, 60).AddText("ui_dismantle_confirm", 36);
    messageText->color = widget_style::kBodyColor;
    AddPrimaryButton(
        panel.Child("ButtonRemove").Size(260, 90).At(-160, -130), [this] { ButtonRemove(); }, "ui_dismantle");
    AddSecondaryButton(
        panel.Child("ButtonClose").Size(260, 90).At(160, -130), [this] { Close(); }, "ui_close");
}

// The removal acts on whatever the view has selected at the moment of the press, not at opening.
// The popup closes afterwards even if there was no view to ask.
void RightCharacterRemovePopup::ButtonRemove() {
    if (CharacterInfoView* view = CharacterInfoView::Inst()) view->RemoveSelectedCharacter();
    Close();
}

}  // namespace ravenmark
