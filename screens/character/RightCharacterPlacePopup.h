#pragma once
#include <array>
#include <vector>

#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

// Places the selected character into a slot of one of the three decks, or takes it out.
class RightCharacterPlacePopup final
    : public ComponentOf<RightCharacterPlacePopup, BaseViewEscapeStatic<RightCharacterPlacePopup>> {
  public:
    static constexpr int kDeckCount = 3;
    static constexpr int kSlotCount = 6;

    int curSelectDeckNum = 1;  // 1-based, kept between openings
    std::array<IconCell*, kSlotCount> slots{};
    std::vector<LabeledButton> deckButtons;
    LabeledButton unplaceButton;

    void Open() override;
    void RefreshView();
    void ButtonDeck(int num);
    void ButtonPlace(int num);
    void ButtonUnplace();

  private:
    void BuildView(ViewBuilder& self) override;
    void AfterChange();
};

}  // namespace ravenmark
