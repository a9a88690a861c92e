/*
 * Builds a one-button notice panel once and reuses it for each message, with the text colour
 * telling positive from negative.
 */
#include "ui/popups/NoticePopupView.h"

#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

void NoticePopupView::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 900, 460);
    panel.Child("Title").Size(800, 70).At(0, 170).AddText("ui_notice_title", 40);
    displayText = panel.Child("DisplayText").Size(820, 200).At(0, 20).AddText("", 38);
    ViewBuilder button = panel.Child("ButtonOk").Size(260, 90).At(0, -160);
    AddPrimaryButton(
        button, [this] { Close(); }, "ui_ok");
    // Must follow AddPrimaryButton, since nothing before it adds an image to this object.
    buttonImage = button.object()->GetComponent<Image>();
}

void NoticePopupView::SimpleOpen(const std::string& noticeText, bool isPositive) {
    Open();
    displayText->text = noticeText;
    // Set on every call, so a negative notice does not leave its colour on the next positive one.
    displayText->color = isPositive ? positiveTextColor : negativeTextColor;
}

}  // namespace ravenmark
