#pragma once
#include <string>

#include "ui/BaseViewEscapeStatic.h"

namespace ravenmark {

// A notice with one button; its text takes the pop-up's own positive or negative colour.
class NoticePopupView final : public ComponentOf<NoticePopupView, BaseViewEscapeStatic<NoticePopupView>> {
  public:
    Text* displayText = nullptr;
    Image* buttonImage = nullptr;
    Color positiveTextColor{0.435f, 0.878f, 0.541f, 1.0f};
    Color negativeTextColor{1.0f, 0.420f, 0.420f, 1.0f};

    void SimpleOpen(const std::string& noticeText, bool isPositive);

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
