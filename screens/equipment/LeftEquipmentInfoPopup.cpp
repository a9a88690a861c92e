/*
 * Adds equip, unequip and upgrade actions to the shared equipment inspection pop-up for use on the
 * character screen. Equip and unequip only open a further pop-up for the shown piece, while
 * upgrade closes this one and hands the uid to the list view's callback. Closing or changing the
 * lock passes the news on to the list, the character or the centre pop-up.
 */
#include "screens/equipment/LeftEquipmentInfoPopup.h"

#include "foundation/presentation/ColorSystem.h"
#include "screens/equipment/CenterEquipmentInfoPopup.h"
#include "screens/equipment/LeftEquipSlotPopup.h"
#include "screens/equipment/LeftEquipmentListView.h"
#include "screens/equipment/LeftUnequipInfoPopup.h"

namespace ravenmark {

void LeftEquipmentInfoPopup::BuildButtons(ViewBuilder& panel) {
    equipButton = AddPrimaryButton(
        panel.Child("ButtonEquip").Size(220, 86).At(-255, -140), [this] { ButtonLeftEquipmentEquip(); },
        "ui_equipment_equip");
    unequipButton = AddSecondaryButton(
        panel.Child("ButtonUnequip").Size(220, 86).At(-15, -140), [this] { ButtonLeftEquipmentUnequip(); },
        "ui_equipment_unequip");
    AddSecondaryButton(
        panel.Child("ButtonUpgrade").Size(220, 86).At(225, -140), [this] { ButtonLeftEquipmentUpgrade(); },
        "ui_equipment_upgrade");
    AddSecondaryButton(
        panel.Child("ButtonClose").Size(220, 70).At(0, -240), [this] { Close(); }, "ui_close");
}

// Recolours the labels only; both buttons stay pressable, so their handlers test again whether the
// piece is worn.
void LeftEquipmentInfoPopup::RefreshView() {
    EquipmentInfoPopup::RefreshView();
    const EquipmentCombineData entry = Shown();
    const bool worn = entry.userData && !entry.userData->equipedCharacterUId.empty();
    if (const ColorSystem* colors = ColorSystem::Inst()) {
        equipButton.label->color = worn ? colors->buttonGrayBackEnable : colors->textGrayEnable;
        unequipButton.label->color = worn ? colors->textGrayEnable : colors->buttonGrayBackEnable;
    }
}

// The slot and unequip pop-ups act on the piece shown here, so they close along with it.
void LeftEquipmentInfoPopup::Close() {
    if (LeftEquipSlotPopup* slots = LeftEquipSlotPopup::Inst()) slots->Close();
    if (LeftUnequipInfoPopup* unequip = LeftUnequipInfoPopup::Inst()) unequip->Close();
    EquipmentInfoPopup::Close();
    if (LeftEquipmentListView* list = LeftEquipmentListView::Inst()) list->RefreshScrollView();
}

void LeftEquipmentInfoPopup::ButtonLeftEquipmentEquip() {
    const EquipmentCombineData entry = Shown();
    if (!entry.userData || !entry.userData->equipedCharacterUId.empty()) return;
    if (LeftEquipSlotPopup* slots = LeftEquipSlotPopup::Inst()) slots->Open(equipmentUid);
}

void LeftEquipmentInfoPopup::ButtonLeftEquipmentUnequip() {
    const EquipmentCombineData entry = Shown();
    if (!entry.userData || entry.userData->equipedCharacterUId.empty()) return;
    if (LeftUnequipInfoPopup* unequip = LeftUnequipInfoPopup::Inst()) unequip->Open(entry);
}

void LeftEquipmentInfoPopup::ButtonLeftEquipmentUpgrade() {
    // The uid is copied before Close so that the callback does not depend on what closing does to
    // equipmentUid.
    const std::string uid = equipmentUid;
    LeftEquipmentListView* list = LeftEquipmentListView::Inst();
    Close();
    if (list && list->openUpgrade) list->openUpgrade(uid);
}

void LeftEquipmentInfoPopup::OnLockChanged() {
    RefreshView();
    LeftEquipmentListView* list = LeftEquipmentListView::Inst();
    if (list && list->refreshCharacter) list->refreshCharacter();
    // The centre pop-up may show the same piece, so its lock mark has to follow, but only while it
    // is open.
    if (CenterEquipmentInfoPopup* center = CenterEquipmentInfoPopup::Inst(); center && center->IsActive())
        center->RefreshView();
}

void LeftEquipmentInfoPopup::RemapReferences(const ObjectRemap& remap) {
    EquipmentInfoPopup::RemapReferences(remap);
    for (LabeledButton* button : {&equipButton, &unequipButton})
        remap.Apply(button->button), remap.Apply(button->face), remap.Apply(button->label);
}

}  // namespace ravenmark
