#pragma once
#include "ui/BaseViewStatic.h"
#include "ui/IToggleViewBase.h"

namespace ravenmark {

// A single-instance view shown by its tab: the tab's activation shows the
// root, its deactivation hides it. The back key does not close it.
template <typename T>
class ToggleViewBase : public BaseViewStatic<T>, public IToggleViewBase {
  public:
    bool ActiveSelf() override { return this->IsActive(); }
    void ActiveAction() override { this->rootView->SetActive(true); }
    void InactiveAction() override { this->rootView->SetActive(false); }

  protected:
    ToggleViewBase() = default;
    ToggleViewBase(const ToggleViewBase&) = default;
};

}  // namespace ravenmark
