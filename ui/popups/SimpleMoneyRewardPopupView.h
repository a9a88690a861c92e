#pragma once
#include <deque>
#include <string>

#include "foundation/Enums.h"
#include "ui/BaseViewEscapeStatic.h"

namespace ravenmark {

// The reward pop-up for currencies and scrolls: the kind's icon, its colour on
// the frame and the text "x<amount>". Requests made while it shows wait in
// order, each with its own kind.
class SimpleMoneyRewardPopupView final
    : public ComponentOf<SimpleMoneyRewardPopupView, BaseViewEscapeStatic<SimpleMoneyRewardPopupView>> {
  public:
    struct PopupStruct {
        std::string displayText;
        bool isMoney = true;
        MoneyType moneyType = MoneyType::Coin;
        LootScrollType scrollType = LootScrollType::NormalCharacterScroll;
    };
    Image* frameImage = nullptr;
    Image* iconImage = nullptr;
    Text* displayText = nullptr;
    std::deque<PopupStruct> popupQueue;

    using BaseViewEscapeStatic::Open;
    void Open(const std::string& text, MoneyType moneyType);
    void Open(const std::string& text, LootScrollType scrollType);
    void Close() override;

  private:
    void BuildView(ViewBuilder& self) override;
    void Show(const PopupStruct& request);
};

}  // namespace ravenmark
