#pragma once
#include <deque>
#include <string>

#include "ui/BaseViewEscapeStatic.h"

namespace ravenmark {

// The message pop-up every screen uses. A message asked for while one is
// showing waits in the queue and shows, in the positive colour, once the
// showing one is closed, so no message is lost.
class SimpleTextPopupView final
    : public ComponentOf<SimpleTextPopupView, BaseViewEscapeStatic<SimpleTextPopupView>> {
  public:
    struct PopupStruct {
        std::string displayText;
    };
    Text* displayText = nullptr;
    std::deque<PopupStruct> popupQueue;

    void OpenText(const std::string& text, bool positive);
    void Close() override;

  private:
    static constexpr int kFontSize = 40;
    static constexpr int kLongFontSize = 28;
    static constexpr size_t kLongTextBytes = 120;  // about 40 Korean letters
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
