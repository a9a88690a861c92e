/*
 * Shows a small label at a given point and closes it after a delay. Both Open forms compare their
 * argument with what is shown and leave the work to Show, which closes a repeated label and
 * restarts the timer for a new one.
 */
#include "screens/loot/LootNamePopup.h"

#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void LootNamePopup::BuildView(ViewBuilder& self) {
    namespace style = widget_style;
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    // Anchored at the canvas's bottom left, so a position in canvas pixels is its centre.
    ViewBuilder label = root.Child("Label").Anchor({0, 0}, {0, 0}).Size(420, 72);
    label.AddImage(style::kPanelSprite, style::kBarColor)->raycastTarget = false;
    displayText = label.Child("DisplayText").Stretch().AddText("", style::kBodyFontSize);
}

bool LootNamePopup::Show(const std::string& text, Color color, Vector3 position, bool sameAsShown) {
    BaseViewStatic::Open();
    displayText->text = text;
    displayText->color = color;
    ViewBuilder(rootView->Find("Label")).At(position.x, position.y);
    if (sameAsShown) {
        Close();
        return false;
    }
    // The old timer is stopped so that it cannot close the new label early.
    if (autoClose_) StopCoroutine(autoClose_);
    autoClose_ = StartCoroutine(PlayAutoClose());
    return true;
}

void LootNamePopup::Open(const std::string& text, Color color, Vector3 position, const DropLootData* record) {
    // Stored only when Show returns true; after a repeat, Close has already cleared the record and
    // it must stay clear.
    if (Show(text, color, position, IsActive() && record == dropLootData)) dropLootData = record;
}

void LootNamePopup::Open(const std::string& text, Color color, Vector3 position, const std::string& name) {
    if (Show(text, color, position, IsActive() && name == displayName)) displayName = name;
}

void LootNamePopup::Close() {
    BaseViewStatic::Close();
    dropLootData = nullptr;
    displayName.clear();
    if (autoClose_) StopCoroutine(autoClose_);
    autoClose_ = {};
}

Routine LootNamePopup::PlayAutoClose() {
    co_await WaitForSeconds(kAutoCloseSeconds);
    // The handle is dropped first so that Close does not stop the routine that is calling it.
    autoClose_ = {};
    Close();
}

void LootNamePopup::RemapReferences(const ObjectRemap& remap) {
    BaseViewStatic::RemapReferences(remap);
    remap.Apply(displayText);
}

}  // namespace ravenmark
