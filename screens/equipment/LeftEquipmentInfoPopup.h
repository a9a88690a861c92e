#pragma once
// The inspection pop-up of a piece listed on the character screen: its details, and equip (a
// free piece, into a slot of the selected character), unequip (a worn one), upgrade and lock.
#include "screens/equipment/EquipmentInfoPopup.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

class LeftEquipmentInfoPopup final
    : public ComponentOf<LeftEquipmentInfoPopup, EquipmentInfoPopup<LeftEquipmentInfoPopup>> {
  public:
    LabeledButton equipButton;
    LabeledButton unequipButton;

    void RefreshView() override;
    void Close() override;
    void ButtonLeftEquipmentUpgrade();
    void ButtonLeftEquipmentUnequip();
    void ButtonLeftEquipmentEquip();
    void ButtonLeftEquipmentLock() { ButtonLock(); }

    void RemapReferences(const ObjectRemap& remap) override;

  protected:
    void OnLockChanged() override;
    void BuildButtons(ViewBuilder& panel) override;
};

}  // namespace ravenmark
