#pragma once
#include <array>
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

struct StageData;
class DropLootInfoIcon;
class IconCell;
class IconGrid;

// The stage screen of one battle mode: the stage list, the chosen stage's yields and rewards,
// the character and relic decks with their slots, and the two start buttons (normal and
// automatic only). Slots are edited through the two list pop-ups that take the stage list's
// place. Every refusal is a message and changes nothing.
class BattleStageSelectView final
    : public ComponentOf<BattleStageSelectView, BaseViewEscapeStatic<BattleStageSelectView>> {
  public:
    static constexpr int kDeckCount = 3;
    static constexpr int kCharacterSlotCount = 6;
    static constexpr int kRelicSlotCount = 3;

    BattleModeType curBattleModeType = BattleModeType::None;
    const StageData* curSelectStageData = nullptr;
    int curSelectPlaceNum = 0;       // 1-based character slot being edited; 0 none
    int curSelectRelicPlaceNum = 0;  // 1-based relic slot being edited; 0 none

    IconGrid* stageList = nullptr;
    Text* titleText = nullptr;
    Text* stageTitleText = nullptr;
    Text* coinText = nullptr;
    Text* expText = nullptr;
    std::vector<DropLootInfoIcon*> rewardIcons;
    std::vector<DropLootInfoIcon*> firstClearRewardIcons;
    std::array<LabeledButton, kDeckCount> deckButtons{};
    std::array<IconCell*, kCharacterSlotCount> placeObjs{};
    std::array<LabeledButton, kDeckCount> relicDeckButton{};
    std::array<IconCell*, kRelicSlotCount> relicPlaceObjs{};

    void Open() override;
    void Close() override;
    void RefreshView();

    void OnStageSelect(int num);
    void OnPlacementCharacter(const std::string& uid);
    void OnPlacementRelic(int idx);
    void ResetPlacedCharacterList();
    void ResetPlacedRelicList();

    void ButtonDeckSelect(int num);
    void ButtonPlacedCharacterSelect(int num);
    void ButtonRelicDeckSelect(int num);
    void ButtonPlacedRelicSelect(int num);
    void ButtonStartBattleMode(bool autoOnly);

    void RefreshStageList();
    void RefreshDeckButtons();
    void RefreshPlaceCharacterSlot();
    void RefreshRelicDeckButtons();
    void RefreshPlaceRelicSlot();
    void RefreshStageInfo();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void BuildStageInfo(const ViewBuilder& root, int rewardIconCount);
    void BuildCharacterDeck(const ViewBuilder& root);
    void BuildRelicDeck(const ViewBuilder& root);
    void RefreshStageEntry(IconCell& cell, int num) const;
    void OnStageEntryClick(int num);

    std::vector<std::string> modeLabelKeys_;  // the screen's title per mode, from the settings
};

}  // namespace ravenmark
