#pragma once
#include <functional>

#include "platform/Component.h"

namespace ravenmark {

// Put on a panel a screen shows and hides itself (the detailed stats, a skill's
// card): while the panel is shown the back key closes it before anything else
// beneath it, and only a bare screen offers to quit.
class EscapeClosablePanel final : public ComponentOf<EscapeClosablePanel> {
  public:
    // Run after the back key hid the panel, for the screen to forget what it showed.
    std::function<void()> onClosed;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace ravenmark
