#pragma once

namespace ravenmark {

// A view that a tab button switches on and off.
class IToggleViewBase {
  public:
    virtual ~IToggleViewBase() = default;
    virtual bool ActiveSelf() = 0;
    virtual void ActiveAction() = 0;
    virtual void InactiveAction() = 0;
};

}  // namespace ravenmark
