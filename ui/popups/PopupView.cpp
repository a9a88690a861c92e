/*
 * Shows one item at a time and keeps later requests in a queue. OpenPopup fills the widgets that
 * BuildView made, or stores the entry if another is up. Close, which the button also calls, hides
 * the current entry and feeds the oldest stored one back to OpenPopup.
 */
#include "ui/popups/PopupView.h"

#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

void PopupView::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 700, 560);
    panel.object()->parent()->AddComponent<Animation>()->AddClip(kPopupAnimation, 0.3f);
    panel.Child("Title").Size(600, 70).At(0, 220).AddText("ui_item_get", 40);
    iconImage = panel.Child("Icon").Size(200, 200).At(0, 60).AddImage("");
    displayText = panel.Child("DisplayText").Size(600, 60).At(0, -80).AddText("", 38);
    countText = panel.Child("CountText").Size(600, 50).At(0, -140).AddText("", 34);
    AddPrimaryButton(
        panel.Child("ButtonOk").Size(260, 90).At(0, -225), [this] { Close(); }, "ui_ok");
}

void PopupView::OpenPopup(const std::string& displayName, int count, const std::string& icon) {
    if (IsActive()) {
        popupStacks.push_back({displayName, count, icon});
        return;
    }
    displayText->text = displayName;
    countText->text = std::to_string(count);
    iconImage->sprite = icon;
    Open();
    if (Animation* ani = rootView->GetComponent<Animation>()) ani->Play(kPopupAnimation);
}

void PopupView::Close() {
    // OpenPopup queues while IsActive() holds, so the view has to be closed before the next entry
    // goes to it; otherwise that entry would just rejoin the queue.
    BaseViewEscapeStatic::Close();
    if (popupStacks.empty()) return;
    const PopupEntry next = popupStacks.front();
    popupStacks.pop_front();
    OpenPopup(next.name, next.count, next.icon);
}

}  // namespace ravenmark
