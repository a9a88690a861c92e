#pragma once
#include "ui/BaseViewEscapeStatic.h"

namespace ravenmark {

// The quit pop-up the back key opens when no closable view is open. Its exit
// button quits through the application's quit path, which saves every player
// database before the program ends.
class EscapePopupView final : public ComponentOf<EscapePopupView, BaseViewEscapeStatic<EscapePopupView>> {
  public:
    void ButtonExitApp();

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
