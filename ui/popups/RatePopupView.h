#pragma once
#include "ui/BaseViewEscapeStatic.h"

namespace ravenmark {

// Asks the player for a rating. "ButtonOk" rates, which only closes the
// pop-up one frame later; "ButtonClose" closes it.
class RatePopupView final : public ComponentOf<RatePopupView, BaseViewEscapeStatic<RatePopupView>> {
  public:
    void Rate();
    void Start() override;

  private:
    void BuildView(ViewBuilder& self) override;
    Routine CloseNextFrame();
};

}  // namespace ravenmark
