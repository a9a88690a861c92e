#pragma once
#include "platform/Component.h"

namespace ravenmark {

// Hides its object `inactiveTime` scaled seconds after each time it is shown;
// showing it again restarts the count.
class AutoInactive final : public ComponentOf<AutoInactive> {
  public:
    float inactiveTime = 0.3f;

    void OnEnable() override;

  private:
    Routine HideLater(float seconds);
};

}  // namespace ravenmark
