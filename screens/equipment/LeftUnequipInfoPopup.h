#pragma once
// The character screen's unequip pop-up: the wearer's card; unequipping refreshes the list, the
// inspection pop-up and the character, and closes the detail pop-up of that same piece.
#include "screens/equipment/WearerUnequipPopup.h"

namespace ravenmark {

class LeftUnequipInfoPopup final
    : public ComponentOf<LeftUnequipInfoPopup, WearerUnequipPopup<LeftUnequipInfoPopup>> {
  protected:
    void OnUnequipped(const std::string& uid) override;
};

}  // namespace ravenmark
