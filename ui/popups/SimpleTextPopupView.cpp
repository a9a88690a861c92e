/*
 * Shows one message at a time on a panel that is built once and refilled. OpenText either fills
 * the panel or queues the text, and Close feeds the oldest waiting text back through OpenText, one
 * for each close.
 */
#include "ui/popups/SimpleTextPopupView.h"

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SoundSystem.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

void SimpleTextPopupView::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 900, 420);
    displayText = panel.Child("DisplayText").Size(840, 270).At(0, 55).AddText("", kFontSize);
    AddPrimaryButton(
        panel.Child("ButtonOk").Size(260, 90).At(0, -140), [this] { Close(); }, "ui_ok");
}

void SimpleTextPopupView::OpenText(const std::string& text, bool positive) {
    if (IsActive()) {
        popupQueue.push_back({text});
        return;
    }
    Open();
    // Set at each opening, so no size carries over: 120 bytes still take 40, 121 take 28.
    displayText->text = text;
    // A long message (a notice naming a file) takes a smaller size, so it stays inside the panel.
    displayText->fontSize = text.size() > kLongTextBytes ? kLongFontSize : kFontSize;
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayDefaultButtonSound();
    if (ColorSystem* colors = ColorSystem::Inst())
        displayText->color = positive ? colors->textPositiveColor : colors->textNegativeColor;
}

void SimpleTextPopupView::Close() {
    // This comes first: while IsActive() still holds, OpenText would queue the message again
    // instead of showing it.
    BaseViewEscapeStatic::Close();
    if (popupQueue.empty()) return;
    const PopupStruct next = popupQueue.front();
    popupQueue.pop_front();
    OpenText(next.displayText, true);  // the queue keeps no colour
}

}  // namespace ravenmark
