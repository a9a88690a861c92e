#pragma once
// The summon tab: the character lots (normal, rare, legend), each paid with
// coins and stones or with its scroll, one page a kind. The lots, their prices,
// pages and the counts each button buys come from the lot table.
#include <string>
#include <vector>

#include "data/tables/LotDatabaseStaticJson.h"
#include "foundation/ILateStart.h"
#include "ui/ToggleViewBase.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

class SummonView final : public ComponentOf<SummonView, ToggleViewBase<SummonView>>, public ILateStart {
  public:
    static constexpr int kCategoryCount = 3;

    int curSelectCategoryNum = 1;
    std::vector<LabeledButton> categoryButtons;
    std::vector<GameObject*> categoryViews;
    Text* storedCountText = nullptr;
    std::vector<Text*> scrollCountTexts;  // one per scroll lot: normal, rare, legend character scrolls

    // The home screen's currency refresh, called after every spend.
    std::function<void()> refreshAllMoneys;

    // The lot rows, once the lot table is loaded.
    void LateStart() override;
    void ActiveAction() override;
    void RefreshView();
    void ButtonCategorySelect(int num);
    // Buys `count` of the named lot: refusals in a pop-up, wins in the lot result pop-up.
    void ButtonBuyLot(const std::string& lotName, int count);
    void ButtonBuyNormalCharacterLotByStone(int count) { ButtonBuyLot("NormalCharacterLotByStone", count); }
    void ButtonBuyRareCharacterLotByStone(int count) { ButtonBuyLot("RareCharacterLotByStone", count); }
    void ButtonBuyLegendCharacterLotByStone(int count) { ButtonBuyLot("LegendCharacterLotByStone", count); }
    void ButtonBuyNormalCharacterLotByScroll(int count) { ButtonBuyLot("NormalCharacterLotByScroll", count); }
    void ButtonBuyRareCharacterLotByScroll(int count) { ButtonBuyLot("RareCharacterLotByScroll", count); }
    void ButtonBuyLegendCharacterLotByScroll(int count) { ButtonBuyLot("LegendCharacterLotByScroll", count); }
    void ButtonRates();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void BuildLotRow(ViewBuilder& page, const LotData& lot, float y);
    bool lotRowsBuilt_ = false;
};

}  // namespace ravenmark
