/*
 * Builds a two-button prompt whose buttons get no handlers at first; Start finds them by name and
 * attaches Rate and Close, and Rate closes through a coroutine.
 */
#include "ui/popups/RatePopupView.h"

#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

void RatePopupView::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 900, 420);
    panel.Child("DisplayText").Size(820, 200).At(0, 60).AddText("ui_rate_message", 40);
    AddPrimaryButton(panel.Child("ButtonOk").Size(260, 90).At(-160, -130), nullptr, "ui_rate_ok");
    AddSecondaryButton(panel.Child("ButtonClose").Size(260, 90).At(160, -130), nullptr, "ui_close");
}

void RatePopupView::Start() {
    // Both names looked up here must match the ones given in BuildView: a button that isn't found
    // is skipped and stays without a handler.
    if (GameObject* ok = rootView->FindDeep("ButtonOk")) {
        if (Button* button = ok->GetComponent<Button>()) button->AddListener([this] { Rate(); });
    }
    if (GameObject* close = rootView->FindDeep("ButtonClose")) {
        if (Button* button = close->GetComponent<Button>()) button->AddListener([this] { Close(); });
    }
}

void RatePopupView::Rate() {
    StartCoroutine(CloseNextFrame());
}

Routine RatePopupView::CloseNextFrame() {
    co_await NextFrame{};
    Close();
}

}  // namespace ravenmark
