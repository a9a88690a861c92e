/*
 * After a piece comes off, redraws the equipment tab on panel 1, then calls onEquipmentsChanged if
 * set.
 */
#include "screens/equipment/UnequipEquipmentInfoPopup.h"

#include "screens/equipment/EquipmentView.h"

namespace ravenmark {

void UnequipEquipmentInfoPopup::OnUnequipped(const std::string&) {
    if (EquipmentView* view = EquipmentView::Inst()) {
        view->RefreshView(1);
        if (view->onEquipmentsChanged) view->onEquipmentsChanged();
    }
}

}  // namespace ravenmark
