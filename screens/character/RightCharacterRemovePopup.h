#pragma once
#include "ui/BaseViewEscapeStatic.h"

namespace ravenmark {

// Asks before the selected character is dismantled; dismantling gives nothing back.
class RightCharacterRemovePopup final
    : public ComponentOf<RightCharacterRemovePopup, BaseViewEscapeStatic<RightCharacterRemovePopup>> {
  public:
    Text* messageText = nullptr;

    void ButtonRemove();

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
