/*
 * Shows a piece and passes the player's consent on to the equipment view. The pop-up keeps no uid:
 * confirming removes whatever EquipmentView has selected at that moment, so the piece passed to
 * Open must be that selection, as it is when EquipmentView opens it.
 */
#include "screens/equipment/EquipmentRemovePopup.h"

#include "screens/equipment/EquipmentContentItemChild.h"
#include "screens/equipment/EquipmentView.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void EquipmentRemovePopup::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 900, 480);
    icon = IconCell::Build(panel, "Icon", 150);
    ViewBuilder(icon->gameObject()).At(0, 110);
    icon->button->interactable = false;
    panel.Child("DisplayText").Size(820, 100).At(0, -30).AddText("ui_equipment_remove_confirm", 36)->color =
        widget_style::kBodyColor;
    AddPrimaryButton(
        panel.Child("ButtonRemove").Size(260, 90).At(-160, -165), [this] { ButtonRemove(); },
        "ui_equipment_remove");
    AddSecondaryButton(
        panel.Child("ButtonClose").Size(260, 90).At(160, -165), [this] { Close(); }, "ui_close");
}

void EquipmentRemovePopup::Open(const EquipmentCombineData& entry) {
    Open();
    EquipmentContentItemChild::Refresh(*icon, entry, false);
}

// RemoveSelected repeats the dismantle check and shows a refusal itself. The pop-up closes either
// way.
void EquipmentRemovePopup::ButtonRemove() {
    if (EquipmentView* view = EquipmentView::Inst()) view->RemoveSelected();
    Close();
}

void EquipmentRemovePopup::RemapReferences(const ObjectRemap& remap) {
    BaseViewEscapeStatic::RemapReferences(remap);
    remap.Apply(icon);
}

}  // namespace ravenmark
