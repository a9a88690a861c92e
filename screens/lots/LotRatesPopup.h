#pragma once
// The odds of the lots a screen sells, worked out from the grade tables and the
// static tables (LotRates): for the chosen lot every grade's chance and every
// obtainable character or piece with its own, and what a multi-lot guarantees.
#include <vector>

#include "data/tables/LotDatabaseStaticJson.h"
#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

class LotRatesPopup final : public ComponentOf<LotRatesPopup, BaseViewEscapeStatic<LotRatesPopup>> {
  public:
    static constexpr int kEntryColumns = 3;

    std::vector<const LotData*> lots;  // one per page, in page order
    int curSelectLotNum = 1;
    std::vector<LabeledButton> lotButtons;
    Text* titleText = nullptr;
    Text* gradeText = nullptr;
    std::vector<Text*> entryTexts;

    // Opens on the lots that add that kind, one per page (a page's lots share their odds).
    void Open(GameDataType gameDataType);
    void ButtonLot(int num);
    void RefreshView();

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
