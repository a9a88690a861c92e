#pragma once
// The equipment tab's unequip pop-up: the wearer's card; unequipping refreshes the tab on panel 1.
#include "screens/equipment/WearerUnequipPopup.h"

namespace ravenmark {

class UnequipEquipmentInfoPopup final
    : public ComponentOf<UnequipEquipmentInfoPopup, WearerUnequipPopup<UnequipEquipmentInfoPopup>> {
  protected:
    void OnUnequipped(const std::string& uid) override;
};

}  // namespace ravenmark
