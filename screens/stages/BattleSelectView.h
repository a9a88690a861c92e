#pragma once
#include <array>

#include "foundation/Enums.h"
#include "ui/ToggleViewBase.h"

namespace ravenmark {

struct StageSelectSettings;

// The battle tab: the six battle modes, those not yet earned locked behind a blind. Choosing an
// open mode opens its stage screen; the stage screen's buttons come through here unchanged.
class BattleSelectView final : public ComponentOf<BattleSelectView, ToggleViewBase<BattleSelectView>> {
  public:
    static constexpr int kModeCount = 6;
    // The next Adventure stage to play (cleared + 1) at which each mode opens.
    static constexpr std::array<int, kModeCount> kUnlockAdventureStage = {1, 10, 20, 30, 60, 80};

    BattleModeType curSelectBattleModeType = BattleModeType::None;
    GameObject* battleListRoot = nullptr;
    struct ModeButton {
        GameObject* object = nullptr;
        Text* progressText = nullptr;
        GameObject* blind = nullptr;
    };
    std::array<ModeButton, kModeCount> modeButtons{};

    void ActiveAction() override;
    // 1-based: the mode's value plus one.
    void ButtonSelectBattleMode(int battleModeType);
    void ButtonCloseStageSelectView();
    void ButtonDeckSelect(int num);
    void ButtonPlacedCharacterSelect(int num);
    void ButtonRelicDeckSelect(int num);
    void ButtonPlacedRelicSelect(int num);
    void ButtonStartBattleMode(bool autoOnly);

    void OpenBattleListRoot();
    void CloseBattleListRoot();
    static bool CheckEnableBattleMode(BattleModeType battleModeType);
    void RefreshBattleSelectList();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
