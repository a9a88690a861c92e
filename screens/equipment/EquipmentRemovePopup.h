#pragma once
// Asks before a piece is dismantled: dismantling gives nothing back.
#include "player/ItemCombineData.h"
#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

class EquipmentRemovePopup final
    : public ComponentOf<EquipmentRemovePopup, BaseViewEscapeStatic<EquipmentRemovePopup>> {
  public:
    IconCell* icon = nullptr;

    void Open(const EquipmentCombineData& entry);
    void ButtonRemove();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    using BaseViewEscapeStatic::Open;
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
