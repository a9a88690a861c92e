#pragma once
// The collection book tab: every character, equipment, item and relic definition of the tables,
// owned or not, each with its one-time reward for having obtained it. Which definitions were
// obtained and rewarded is the player's collection missions.
#include <functional>
#include <memory>
#include <vector>

#include "data/stages/DropLootData.h"
#include "data/tables/GameData.h"
#include "ui/ToggleViewBase.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconGrid.h"

namespace ravenmark {

class BookView final : public ComponentOf<BookView, ToggleViewBase<BookView>> {
  public:
    int curSelectCategoryNum = 1;                // 1 characters, 2 equipment, 3 items, 4 relics
    int curSelectSortNum = 1;                    // characters: 1 all, k >= 2 the element of value k - 2
    std::vector<const GameData*> characterList;  // the characters shown, sorted and filtered

    // The home screen's currency refresh, called after a reward is paid.
    std::function<void()> refreshAllMoneys;

    IconGrid* grid = nullptr;
    std::vector<LabeledButton> categoryButtons;
    std::vector<LabeledButton> filterButtons;

    void ActiveAction() override;
    void RefreshView();
    void ButtonCategorySelect(int num);
    void ButtonSortSelect(int num);
    // Collects the reward of the definition `idx` of the shown category; a refusal shows its
    // message and changes nothing.
    void OnClickReward(int idx);

    // The mission kind of the shown category.
    MissionType CurMissionType() const;
    // The shown category's entry k (from 1) as a loot record of its kind, or null past the list.
    std::shared_ptr<const DropLootData> EntryOf(int entryNum) const;
    int EntryCount() const;

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void RefreshScrollView();
    void RefreshButtons();

    // The shown category's definitions in list order, by idx.
    std::vector<int32_t> shownIdxs_;
};

}  // namespace ravenmark
