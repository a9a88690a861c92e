#pragma once
// The detail pop-up of the piece a character wears in one of its slots, opened from the
// character screen's slot buttons: its details, lock, unequip and upgrade.
#include "screens/equipment/EquipmentInfoPopup.h"

namespace ravenmark {

class CenterEquipmentInfoPopup final
    : public ComponentOf<CenterEquipmentInfoPopup, EquipmentInfoPopup<CenterEquipmentInfoPopup>> {
  public:
    int slotNum = 0;  // the character's slot shown, 1 to 3

    // Slot k of the selected character: its piece in detail, or the equipment list when the
    // slot is empty.
    static void ButtonEquipmentInfo(int num);

    void Close() override;
    void ButtonUnequip();
    void ButtonUpgrade();

  protected:
    void OnLockChanged() override;
    void BuildButtons(ViewBuilder& panel) override;
};

}  // namespace ravenmark
