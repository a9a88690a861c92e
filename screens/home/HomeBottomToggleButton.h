#pragma once
#include "ui/ToggleButtonBase.h"

namespace ravenmark {

// A tab of the home screen's bottom bar (group "HomeBottomButtons"): when its tab becomes active
// the home screen's highlight moves behind it.
class HomeBottomToggleButton final : public ComponentOf<HomeBottomToggleButton, ToggleButtonBase> {
  public:
    static constexpr const char* kGroupName = "HomeBottomButtons";

    HomeBottomToggleButton() { toggleGroupName = kGroupName; }

    void ActiveAction() override;
    void InactiveAction() override {}
};

}  // namespace ravenmark
