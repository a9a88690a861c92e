/*
 * Shows a reward's amount and icon in the colour of its kind, one request at a time. Both Open
 * overloads pack their arguments into a PopupStruct for Show, which displays it or, while the
 * pop-up is up, appends it to popupQueue. Close runs the oldest waiting request through Show
 * again, so a queued reward gets the same sound, icon and colour steps as an immediate one.
 */
#include "ui/popups/SimpleMoneyRewardPopupView.h"

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SoundSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void SimpleMoneyRewardPopupView::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 700, 520);
    panel.Child("Title").Size(600, 70).At(0, 200).AddText("ui_reward_title", 40);
    ViewBuilder frame = panel.Child("Frame").Size(220, 220).At(0, 40);
    frameImage = frame.AddImage(widget_style::kCellSprite);
    iconImage = frame.Child("Icon").Size(180, 180).AddImage("");
    displayText = panel.Child("DisplayText").Size(600, 70).At(0, -120).AddText("", 44);
    AddPrimaryButton(
        panel.Child("ButtonOk").Size(260, 90).At(0, -210), [this] { Close(); }, "ui_ok");
}

void SimpleMoneyRewardPopupView::Open(const std::string& text, MoneyType moneyType) {
    // isMoney tells Show which kind to read; the field of the other kind is only a filler and is
    // ignored.
    Show({text, true, moneyType, {}});
}

void SimpleMoneyRewardPopupView::Open(const std::string& text, LootScrollType scrollType) {
    Show({text, false, {}, scrollType});
}

void SimpleMoneyRewardPopupView::Show(const PopupStruct& request) {
    if (IsActive()) {
        popupQueue.push_back(request);
        return;
    }
    BaseViewEscapeStatic::Open();
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayPositivePopupSound(0.7f);
    const std::string iconName =
        request.isMoney ? MoneyTypeName(request.moneyType) : LootScrollTypeName(request.scrollType);
    if (SpriteSystem* sprites = SpriteSystem::Inst()) iconImage->sprite = sprites->GetUIIcons(iconName);
    if (ColorSystem* colors = ColorSystem::Inst()) {
        const Color color = request.isMoney ? colors->GetMoneyColor(request.moneyType)
                                            : colors->GetScrollColor(request.scrollType);
        frameImage->color = color;
        displayText->color = color;
    }
    // The prefix is added on display, not when queueing, so a request that passes through Show
    // twice gets it once: "50" shows as "x50".
    displayText->text = "x" + request.displayText;
}

void SimpleMoneyRewardPopupView::Close() {
    BaseViewEscapeStatic::Close();
    if (popupQueue.empty()) return;
    const PopupStruct next = popupQueue.front();
    popupQueue.pop_front();
    Show(next);
}

}  // namespace ravenmark
