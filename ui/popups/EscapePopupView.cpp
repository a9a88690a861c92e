/*
 * Builds the quit question with an exit and a cancel button; both close the pop-up, and exit then
 * quits the application.
 */
#include "ui/popups/EscapePopupView.h"

#include "platform/Engine.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

void EscapePopupView::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 900, 420);
    panel.Child("DisplayText").Size(820, 200).At(0, 60).AddText("ui_escape_message", 40);
    // Two 260-wide buttons centred at -160 and 160 cover -290 to -30 and 30 to 290, leaving a gap
    // of 60.
    AddPrimaryButton(
        panel.Child("ButtonExitApp").Size(260, 90).At(-160, -130), [this] { ButtonExitApp(); },
        "ui_escape_exit");
    AddSecondaryButton(
        panel.Child("ButtonClose").Size(260, 90).At(160, -130), [this] { Close(); }, "ui_escape_cancel");
}

void EscapePopupView::ButtonExitApp() {
    Close();
    Engine::Current().Quit();
}

}  // namespace ravenmark
