/*
 * Handles a press on a worn-equipment slot: a filled slot opens the popup on that item, an empty
 * one opens the list tab instead. The popup and the centre info replace each other, hidden on
 * opening and shown again on closing. It reaches the rest of the screen through
 * LeftEquipmentListView, whose callbacks may be unset and are checked before use.
 */
#include "screens/equipment/CenterEquipmentInfoPopup.h"

#include "player/EquipmentWearing.h"
#include "screens/common/RefusalPopup.h"
#include "screens/equipment/LeftEquipmentInfoPopup.h"
#include "screens/equipment/LeftEquipmentListView.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

// num is 1-based while the worn equipment is looked up from 0, so slot 1 reads entry 0. An unknown
// character, a missing entry and an empty uid all count as an empty slot.
void CenterEquipmentInfoPopup::ButtonEquipmentInfo(int num) {
    LeftEquipmentListView* list = LeftEquipmentListView::Inst();
    CenterEquipmentInfoPopup* popup = Inst();
    if (!list || !popup || !list->selectedCharacterUid) return;
    const auto* character = UserCharacterDatabase::Inst().FindCharacterData(list->selectedCharacterUid());
    const std::string* worn = character ? character->equipedEquipments.Find(num - 1) : nullptr;
    if (!worn || worn->empty()) {
        if (list->openListTab) list->openListTab();
        return;
    }
    popup->slotNum = num;
    if (list->showCenterInfo) list->showCenterInfo(false);
    popup->Open(*worn);
}

void CenterEquipmentInfoPopup::BuildButtons(ViewBuilder& panel) {
    AddPrimaryButton(
        panel.Child("ButtonUnequip").Size(220, 86).At(-240, -200), [this] { ButtonUnequip(); },
        "ui_equipment_unequip");
    AddSecondaryButton(
        panel.Child("ButtonUpgrade").Size(220, 86).At(0, -200), [this] { ButtonUpgrade(); },
        "ui_equipment_upgrade");
    AddSecondaryButton(
        panel.Child("ButtonClose").Size(220, 86).At(240, -200), [this] { Close(); }, "ui_close");
}

// The active state is read before the base class closes the popup. Closing one that isn't open
// therefore doesn't bring the centre info back.
void CenterEquipmentInfoPopup::Close() {
    const bool wasOpen = IsActive();
    EquipmentInfoPopup::Close();
    LeftEquipmentListView* list = LeftEquipmentListView::Inst();
    if (wasOpen && list && list->showCenterInfo) list->showCenterInfo(true);
}

// A refusal leaves the popup open on the same item; otherwise the list is refreshed before
// closing.
void CenterEquipmentInfoPopup::ButtonUnequip() {
    if (ShowRefusal(UnequipEquipmentFromWearer(equipmentUid))) return;
    if (LeftEquipmentListView* list = LeftEquipmentListView::Inst()) list->RefreshAfterChange();
    Close();
}

void CenterEquipmentInfoPopup::ButtonUpgrade() {
    // Copied first, so the upgrade call doesn't depend on what closing does to equipmentUid. Close
    // also shows the centre info again before the upgrade opens.
    const std::string uid = equipmentUid;
    LeftEquipmentListView* list = LeftEquipmentListView::Inst();
    Close();
    if (list && list->openUpgrade) list->openUpgrade(uid);
}

// The popup stays open, so both it and the list are redrawn.
void CenterEquipmentInfoPopup::OnLockChanged() {
    RefreshView();
    if (LeftEquipmentListView* list = LeftEquipmentListView::Inst()) list->RefreshAfterChange();
}

}  // namespace ravenmark
