#pragma once
// Where a free piece goes: the selected character's three slots, each with the piece it holds
// (which comes off when another is put in its place).
#include <array>
#include <string>

#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

class LeftEquipSlotPopup final
    : public ComponentOf<LeftEquipSlotPopup, BaseViewEscapeStatic<LeftEquipSlotPopup>> {
  public:
    std::string equipmentUid;  // the piece to put on
    std::array<IconCell*, 3> slots{};

    void Open(const std::string& uid);
    void RefreshView();
    void ButtonEquip(int num);

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    using BaseViewEscapeStatic::Open;
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
