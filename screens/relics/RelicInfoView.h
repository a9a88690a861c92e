/*
 * Holds the state of the relic tab next to pointers to the view objects that show it. BuildView
 * and BuildLotButtons set the pointers, and the Refresh methods write the state into them. Deck,
 * slot and entry numbers given to the Button methods are 1-based, as on screen.
 */
#pragma once
// The relic tab: the relics the player holds with their copies, the selected relic's bonuses at
// that number, the three relic decks, and the relic lots.
#include <array>
#include <functional>
#include <vector>

#include "data/stages/DropLootData.h"
#include "foundation/ILateStart.h"
#include "player/ItemCombineData.h"
#include "ui/ToggleViewBase.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconGrid.h"

namespace ravenmark {

class RelicInfoView final : public ComponentOf<RelicInfoView, ToggleViewBase<RelicInfoView>>,
                            public ILateStart {
  public:
    static constexpr int kEntriesPerRow = 5;
    static constexpr int kStatTextCount = 4;

    // In display order after SortAndLayOut. Entries point to player records and do not own them.
    std::vector<RelicCombineData> relicCombineDatas;
    RelicCombineData curSelectCombineData;  // userData null: no selection
    // The grid cell that last drew the selection; null from each new layout until that cell is
    // drawn.
    IconCell* curSelectContentItem = nullptr;
    // 1 to 3; the inventory's deck number is one less.
    int curSelectDeckNum = 1;

    IconGrid* grid = nullptr;
    IconCell* infoIcon = nullptr;
    Text* nameText = nullptr;
    std::array<Text*, kStatTextCount> statTexts{};
    std::array<Text*, kStatTextCount> statNameTexts{};
    std::vector<LabeledButton> deckButtons;
    std::array<IconCell*, 3> slots{};
    LabeledButton unplaceButton;
    // Parent of the lot buttons, empty until LateStart.
    GameObject* lotButtonRoot = nullptr;
    // Counters of the lots that cost scrolls, not of all lots.
    std::vector<Text*> scrollCountTexts;
    Text* remainingText = nullptr;

    // Hooks to the world outside the tab, called after a successful purchase. Either may stay
    // empty and is then skipped.
    std::function<void()> refreshAllMoneys;
    std::function<void(const std::vector<DropLootRef>&, GameDataType)> openLotResult;

    void LateStart() override;
    void ActiveAction() override;
    void RefreshRelicView();
    void AddCombineData(UserInventoryDatabase::UserRelicData& userRelicData);
    void RemoveCombineData(const RelicCombineData& relicCombineData);
    // Null if the relic is not listed; the pointer holds only until the list changes.
    const RelicCombineData* FindRelicCombineData(int idx) const;
    void ButtonClick(int entryNum);
    void RefreshRelicInfo(const RelicCombineData* data);
    void ButtonRelicDeckSelect(int num);
    void ButtonPlacedRelicSelect(int num);
    void ButtonUnplace();
    void ButtonBuyRelicLotByStone(int count);
    void ButtonBuyRelicLotByScroll(int count);
    bool HasSelection() const { return curSelectCombineData.userData != nullptr; }

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void BuildLotButtons();
    void BuyLot(const std::string& lotName, int count);
    void RefreshDeck();
    void RefreshCounters();
    void SortAndLayOut();
};

}  // namespace ravenmark
