#pragma once
#include <deque>
#include <string>

#include "ui/BaseViewEscapeStatic.h"

namespace ravenmark {

// The item pop-up: a name, a count and an icon, shown with the root's "popup"
// animation; entries asked for while it shows wait first-in first-out.
class PopupView final : public ComponentOf<PopupView, BaseViewEscapeStatic<PopupView>> {
  public:
    static constexpr const char* kPopupAnimation = "popup";
    struct PopupEntry {
        std::string name;
        int count = 0;
        std::string icon;
    };
    Text* displayText = nullptr;
    Text* countText = nullptr;
    Image* iconImage = nullptr;
    std::deque<PopupEntry> popupStacks;

    void OpenPopup(const std::string& displayName, int count, const std::string& icon);
    void Close() override;

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
