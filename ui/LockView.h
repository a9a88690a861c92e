#pragma once
#include <string>

#include "ui/BaseViewStatic.h"

namespace ravenmark {

// Covers the interface while a cloud operation runs; it has no time-out and
// stays until its user closes it. The back key does not close it.
class LockView final : public ComponentOf<LockView, BaseViewStatic<LockView>> {
  public:
    Text* centerText = nullptr;

    void InitOpen(const std::string& text);

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
