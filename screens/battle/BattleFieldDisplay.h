#pragma once
#include <vector>

#include "battle/BattleDisplay.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/UiElements.h"

namespace ravenmark {

class BattleModeView;
class BattleScreenView;
class FloatingTexts;
class HUDView;

// What the player sees and hears of a battle on its field: the floating texts
// with their colours, the sounds, the combatants' reactions and their
// heads-up displays with the status icons, the visuals of skills and
// lasting effects; and, through the battle screen
// around the field, the counters, buttons, banner and background.
class BattleFieldDisplay final : public ComponentOf<BattleFieldDisplay>, public BattleDisplay {
  public:
    static constexpr int kHUDViews = 12;  // six a side

    BattleModeView* battle = nullptr;
    FloatingTexts* floatingTexts = nullptr;
    BattleScreenView* screen = nullptr;
    // The pool of heads-up displays, lent to one combatant at a time.
    std::vector<HUDView*> hudViews;
    // The dimming of a manual turn, between the back and the forward heads-up
    // displays, faded between its two colours.
    Image* turnOnBlurImage = nullptr;
    Color turnOnBlurEnableColor{0, 0, 0, 0.6f};
    Color turnOnBlurDisableColor{0, 0, 0, 0};

    // The display on `battle`'s field, set as the battle's display.
    static BattleFieldDisplay* Build(BattleModeView& battle);

    void PlayFirstShowAni(BaseCharacter& c) override;
    void PlayForwardMoveAni(BaseCharacter& c) override;
    void PassivesBegun(const std::vector<BaseCharacter*>& side) override;
    void LevelledUp(BaseCharacter& c) override;
    void SoundPlayed(const std::string& clip, float volume) override;

    void HitRefused(BaseCharacter& c, Refusal why) override;
    void HitDodged(BaseCharacter& c) override;
    void CriticalDamageReduced(BaseCharacter& c) override;
    void HitMissed(BaseCharacter& c) override;
    void HitBlocked(BaseCharacter& c) override;
    void HitDealt(BaseCharacter& c, float amount, bool blocked, const DamageData& hit) override;
    void HitFinished(BaseCharacter& c) override;
    void ImmortalityHeld(BaseCharacter& c) override;
    void ShieldGainRefused(BaseCharacter& c) override;
    void EffectDamageDealt(BaseCharacter& c, StatType stat, float amount, bool withSound) override;
    void RecoveryRefused(BaseCharacter& c, Unrecoverable which, bool withSound) override;
    void Recovered(BaseCharacter& c, StatType stat, float amount, bool withSound) override;

    void EffectResisted(BaseCharacter& c, const BaseEffectData& effect, Refusal why) override;
    void EffectLanded(BaseCharacter& c, BaseEffectData& effect) override;

    GameObject* MakeEffectIcon(BaseCharacter& c) override;
    void RefreshEffectIcon(const BaseEffectData& effect) override;
    void EffectEnded(BaseCharacter& c, const BaseEffectData& effect) override;

    GameObject* StepVisual(const DisplayEffectBehaviourSequenceData& step,
                           const std::string& templateName) override;
    GameObject* KeptVisual(BaseCharacter& holder, const BaseEffectData& effect) override;

    void ReleaseAllHUDViews() override;
    void ClaimHUDView(BaseCharacter& c) override;
    void ReleaseHUDView(BaseCharacter& c) override;
    void RefreshLevel(BaseCharacter& c) override;
    void RefreshHpBar(BaseCharacter& c) override;
    void RefreshMpBar(BaseCharacter& c) override;
    void RefreshBehaviourBar(BaseCharacter& c) override;
    void SetDisplayForwardPosition(BaseCharacter& c, bool front) override;
    void EnableTurnOnBlurImage(bool enable) override;

    // The first heads-up display without an owner, now `c`'s; none if all are lent.
    HUDView* GetHUDView(const BaseCharacter* c);
    // The heads-up display `c` holds, or none.
    HUDView* HUDViewOf(const BaseCharacter& c) const;

    void StageBegun(const StageData& stage) override;
    void StageCleared() override;
    void WaveBegun(int wave, int waves) override;
    void TurnCountChanged(int used, int maximum) override;
    void ItemCountChanged(int used, int maximum) override;
    void AutoBattleOffered(bool offered) override;
    void AutoBattleChanged(bool on) override;
    void SpeedChanged(bool on) override;
    void BehaviourUsed(const BaseBehaviour& behaviour) override;
    void BehaviourBannerHidden() override;

    void Died(BaseCharacter& c) override;
    void BodyRemoved(BaseCharacter& c) override;
    void Resurrected(BaseCharacter& c) override;

    void OnDestroy() override;
    void RemapReferences(const ObjectRemap& remap) override;

  private:
    // A text beside the combatant's centre (or on it), scattered a little.
    void ShowEffectText(BaseCharacter& c, const std::string& text, Color color, bool isCenter);
    void ShowRefusal(BaseCharacter& c, Refusal why);
    // A shown copy of the kept visual `name` at `position`, left to hide itself.
    void ShowKeptVisual(const std::string& name, Vector3 position);
    Vector3 Jitter(float reach);
};

}  // namespace ravenmark
