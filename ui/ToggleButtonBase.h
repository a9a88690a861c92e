#pragma once
#include <string>

#include "foundation/ILateStart.h"
#include "platform/UiElements.h"
#include "ui/IToggleViewBase.h"

namespace ravenmark {

// A tab button: one of a named group, each switching its own view. Each kind
// of tab button supplies its active and inactive look.
class ToggleButtonBase : public Component, public ILateStart {
  public:
    int number = 1;  // its position in its group, 1-based
    std::string toggleGroupName;
    IToggleViewBase* targetToggleView = nullptr;

    // A press: the group's buttons and views follow this one.
    virtual void OnPointerClick();
    // Joins its group once the player's data is loaded.
    void LateStart() override;
    virtual void ActiveAction() = 0;
    virtual void InactiveAction() = 0;

    void Awake() override;
    void OnDestroy() override;

  protected:
    ToggleButtonBase() = default;
    ToggleButtonBase(const ToggleButtonBase&) = default;

  private:
    Button::ListenerId listenerId_ = 0;
};

}  // namespace ravenmark
