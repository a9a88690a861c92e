/*
 * Once a piece is off, refreshes the list, open inspection pop-up and character, then closes the
 * centre pop-up if it shows that same piece.
 */
#include "screens/equipment/LeftUnequipInfoPopup.h"

#include "screens/equipment/CenterEquipmentInfoPopup.h"
#include "screens/equipment/LeftEquipmentListView.h"

namespace ravenmark {

void LeftUnequipInfoPopup::OnUnequipped(const std::string& uid) {
    if (LeftEquipmentListView* list = LeftEquipmentListView::Inst()) list->RefreshAfterChange();
    CenterEquipmentInfoPopup* center = CenterEquipmentInfoPopup::Inst();
    if (center && center->IsActive() && center->equipmentUid == uid) center->Close();
}

}  // namespace ravenmark
