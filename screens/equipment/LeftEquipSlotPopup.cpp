/*
 * Shows three slot cells for the character selected on the character screen and puts one
 * remembered piece into the slot that is pressed. The uid given to Open is kept for that press,
 * while the character is asked from LeftEquipmentListView at every draw and every press. A
 * successful press refreshes the list and then closes the pop-up.
 */
#include "screens/equipment/LeftEquipSlotPopup.h"

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/EquipmentWearing.h"
#include "screens/common/RefusalPopup.h"
#include "screens/equipment/CenterEquipmentInfoPopup.h"
#include "screens/equipment/EquipmentContentItemChild.h"
#include "screens/equipment/LeftEquipmentListView.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void LeftEquipSlotPopup::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 760, 480);
    panel.Child("Title")
        .Size(700, 60)
        .At(0, 170)
        .AddText("ui_equipment_slots", widget_style::kTitleFontSize)
        ->color = widget_style::kTitleColor;
    // Buttons count from 1 while the array and the character's slots count from 0. The x positions
    // come out as -220, 0 and 220, so slot 2 sits in the centre.
    for (int num = 1; num <= 3; ++num) {
        slots[num - 1] = IconCell::Build(panel, "Slot" + std::to_string(num), 170);
        ViewBuilder(slots[num - 1]->gameObject()).At(-220.0f + 220.0f * static_cast<float>(num - 1), 20);
        slots[num - 1]->button->AddListener([this, num] { ButtonEquip(num); });
    }
    AddSecondaryButton(
        panel.Child("ButtonClose").Size(260, 86).At(0, -170), [this] { Close(); }, "ui_close");
}

void LeftEquipSlotPopup::Open(const std::string& uid) {
    equipmentUid = uid;
    // This is the base class's Open without arguments, private here, so outside callers have to
    // name a piece.
    Open();
    RefreshView();
}

void LeftEquipSlotPopup::RefreshView() {
    LeftEquipmentListView* list = LeftEquipmentListView::Inst();
    auto* character = list && list->selectedCharacterUid
                          ? UserCharacterDatabase::Inst().FindCharacterData(list->selectedCharacterUid())
                          : nullptr;
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    for (int slot = 0; slot < 3; ++slot) {
        // No character, no entry for the slot, an empty uid, an unknown piece or a piece without
        // table data all end in the empty-slot look.
        const std::string* worn = character ? character->equipedEquipments.Find(slot) : nullptr;
        auto* piece = worn && !worn->empty() ? inventory.FindEquipmentData(*worn) : nullptr;
        const EquipmentData* data =
            piece ? ItemDatabaseResoucesLoad::Inst().FindEquipmentData(piece->idx) : nullptr;
        if (data) {
            EquipmentContentItemChild::Refresh(*slots[slot], {piece, data}, false);
            slots[slot]->placedMark->SetActive(false);
        } else {
            EquipmentContentItemChild::RefreshEmptySlot(*slots[slot]);
        }
    }
}

void LeftEquipSlotPopup::ButtonEquip(int num) {
    LeftEquipmentListView* list = LeftEquipmentListView::Inst();
    if (!list || !list->selectedCharacterUid) return;
    const ActionResult result =
        EquipEquipmentOnCharacter(list->selectedCharacterUid(), num - 1, equipmentUid);
    // Leaving here keeps the pop-up open with its uid, so another slot can be tried.
    if (ShowRefusal(result) || !result.done()) return;
    CenterEquipmentInfoPopup* center = CenterEquipmentInfoPopup::Inst();
    // slotNum counts from 1 as num does. The detail pop-up of this slot is closed because the slot
    // now holds another piece.
    if (center && center->IsActive() && center->slotNum == num) center->Close();
    list->RefreshAfterChange();
    Close();
}

void LeftEquipSlotPopup::RemapReferences(const ObjectRemap& remap) {
    BaseViewEscapeStatic::RemapReferences(remap);
    for (IconCell*& slot : slots)
        remap.Apply(slot);
}

}  // namespace ravenmark
