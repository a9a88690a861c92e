#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/UiElements.h"

namespace ravenmark {

class BattleModeView;
class BaseBehaviour;
struct StageData;

// The battle screen around the field: the stage, wave, turn and item
// counters along the top, the automatic-play and speed buttons in the bottom
// right, the banner of the behaviour being used, and the stage's background.
// The field's display hands it the controller's reports.
class BattleScreenView final : public ComponentOf<BattleScreenView> {
  public:
    BattleModeView* battle = nullptr;
    Text* stageText = nullptr;
    Text* waveText = nullptr;
    Text* turnText = nullptr;
    Text* itemCountText = nullptr;
    Button* autoButton = nullptr;
    Button* speedx2Button = nullptr;
    GameObject* useSkillInfoRoot = nullptr;
    Image* useSkillIcon = nullptr;
    Text* useSkillText = nullptr;
    // The background shown, one of the pool named "Back_" and its number.
    GameObject* curBackObj = nullptr;

    // The screen on `battle`'s interface root, under everything already there
    // (the command panel draws over it); its buttons press the battle's.
    static BattleScreenView* Build(BattleModeView& battle);

    void ShowStage(const StageData& stage);
    void HideBackground();
    void ShowWave(int wave, int waves);
    void ShowTurnCount(int used, int maximum);
    void ShowItemCount(int used, int maximum);
    void ShowAutoButton(bool offered);
    void ShowAutoBattle(bool on);
    void ShowSpeed(bool on);
    void ShowUseSkillInfo(const BaseBehaviour& behaviour);
    void HideUseSkillInfo();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void ShowBackground(int backgroundImageNum);
};

// A counter as the top of the screen writes it: "USED TURN : 3/40" grey, then
// amber from `amberAt` of the limit and red from `redAt`; empty past the
// limit (the counter keeps what it showed).
std::string BattleCounterText(const char* label, int used, int maximum, float amberAt, float redAt);

}  // namespace ravenmark
