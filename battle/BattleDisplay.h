#pragma once
#include <string>
#include <vector>

#include "battle/DamageData.h"
#include "foundation/Enums.h"
#include "platform/GameObject.h"

namespace ravenmark {

class BaseBehaviour;
class BaseCharacter;
class BaseEffectData;
class DisplayEffectBehaviourSequenceData;
struct StageData;

// What a battle tells whoever shows it. The combatants and the controller call
// these as things happen, in the order their rules run (a hit: refused, or
// dodged, or its reductions, its block, then the amount dealt). A display
// draws, animates and plays sounds from them; it never changes a combatant's
// values and never draws from the rules' random stream, so a battle with no
// display (`None()`, where every report does nothing) runs the same rules and
// rolls the same numbers.
//
// Reports arrive while the rules are mid-step: a display reads the combatant
// it is given but calls nothing that would act on the battle.
class BattleDisplay {
  public:
    // Why something offered to a combatant did not take hold.
    enum class Refusal : int {
        Invincibility,       // a hit, an effect damage or a debuff
        Protect,             // a hit
        IgnoreEffectDamage,  // an effect damage on HP or shield
        Immune,              // a debuff
        Resist,              // a debuff, by the effect resistance roll
        Failed,              // an effect, by its chance roll
        Miss,                // a buff, by the giver's effect accuracy roll
        ProhibitingBuff,     // a buff on a combatant that may take none
    };
    // The unrecoverable effect that stopped a recovery.
    enum class Unrecoverable : int { All, HP, MP, BP };

    virtual ~BattleDisplay() = default;

    // The display that shows nothing: a battle run by the tools, or a test of rules alone.
    static BattleDisplay& None();

    // Entrances and the combatant's own motions.
    virtual void PlayFirstShowAni(BaseCharacter&) {}
    virtual void PlayForwardMoveAni(BaseCharacter&) {}
    // A side's unused passive skills are about to act.
    virtual void PassivesBegun(const std::vector<BaseCharacter*>&) {}
    virtual void LevelledUp(BaseCharacter&) {}
    // A step's sound (a clip by its name); a clip plays once however many hits
    // of one moment name it.
    virtual void SoundPlayed(const std::string& /*clip*/, float /*volume*/) {}

    // A hit, an effect damage or a recovery.
    virtual void HitRefused(BaseCharacter&, Refusal) {}
    virtual void HitDodged(BaseCharacter&) {}
    virtual void CriticalDamageReduced(BaseCharacter&) {}
    virtual void HitMissed(BaseCharacter&) {}
    virtual void HitBlocked(BaseCharacter&) {}
    // `amount` is the whole number taken from the shield and HP (0 or negative).
    virtual void HitDealt(BaseCharacter&, float /*amount*/, bool /*blocked*/, const DamageData&) {}
    // A dealt hit's counter-damage, life-steal and listeners have run.
    virtual void HitFinished(BaseCharacter&) {}
    virtual void ImmortalityHeld(BaseCharacter&) {}
    // Healing above the maximum did not become shield.
    virtual void ShieldGainRefused(BaseCharacter&) {}
    // `stat` is hp, shield, mp, bp or another stat the effect named.
    virtual void EffectDamageDealt(BaseCharacter&, StatType /*stat*/, float /*amount*/, bool /*withSound*/) {}
    virtual void RecoveryRefused(BaseCharacter&, Unrecoverable, bool /*withSound*/) {}
    virtual void Recovered(BaseCharacter&, StatType /*stat*/, float /*amount*/, bool /*withSound*/) {}

    // Status effects.
    virtual void EffectResisted(BaseCharacter&, const BaseEffectData&, Refusal) {}
    virtual void EffectLanded(BaseCharacter&, BaseEffectData&) {}

    // Status icons. An effect that shows an icon asks for one as it takes
    // hold and keeps it as `targetEffectIconObj` until it ends (the display
    // takes it down then); without a display it has none.
    virtual GameObject* MakeEffectIcon(BaseCharacter&) { return nullptr; }
    virtual void RefreshEffectIcon(const BaseEffectData&) {}
    // An effect has left the combatant's list (run out, removed or cleared).
    virtual void EffectEnded(BaseCharacter&, const BaseEffectData&) {}

    // Visuals. A skill's display step asks for a shown copy of a template
    // (none named: an empty visual) on its drawing layer, turned to its
    // owner's facing when the step asks; a lasting effect for the visual it
    // keeps on its holder while it lasts. The step or the effect then places,
    // moves and hides it. Without a display there are none (null).
    virtual GameObject* StepVisual(const DisplayEffectBehaviourSequenceData& /*step*/,
                                   const std::string& /*templateName*/) {
        return nullptr;
    }
    virtual GameObject* KeptVisual(BaseCharacter& /*holder*/, const BaseEffectData& /*effect*/) {
        return nullptr;
    }

    // The heads-up display: every one is let go as a battle begins, a
    // combatant claims one as it is set up and lets it go when cleared; the
    // refreshes read the combatant's current values.
    virtual void ReleaseAllHUDViews() {}
    virtual void ClaimHUDView(BaseCharacter&) {}
    virtual void ReleaseHUDView(BaseCharacter&) {}
    virtual void RefreshLevel(BaseCharacter&) {}
    virtual void RefreshHpBar(BaseCharacter&) {}
    virtual void RefreshMpBar(BaseCharacter&) {}
    virtual void RefreshBehaviourBar(BaseCharacter&) {}
    // The combatant is drawn in front of the dimming (its turn, or a target of
    // the player's skill) or back among the others.
    virtual void SetDisplayForwardPosition(BaseCharacter&, bool /*front*/) {}
    // The field dims while an ally's manual turn waits for the player, and
    // clears when the turn is played, ends or goes to automatic play.
    virtual void EnableTurnOnBlurImage(bool /*enable*/) {}

    // The controller's own interface: the counters, the battle buttons, the
    // banner of the behaviour being used and the stage's background.
    // A stage begins (also the next one of a climb): its number and background.
    virtual void StageBegun(const StageData&) {}
    // The battle is cleared away: its background goes.
    virtual void StageCleared() {}
    // A wave begins: `wave` counts from 1.
    virtual void WaveBegun(int /*wave*/, int /*waves*/) {}
    // The controller gave `c` the turn; its turn-start effects have not run yet.
    virtual void TurnBegun(BaseCharacter& /*c*/) {}
    // The allied turns used in this wave, or the items used in this battle,
    // against the stage's limit.
    virtual void TurnCountChanged(int /*used*/, int /*maximum*/) {}
    virtual void ItemCountChanged(int /*used*/, int /*maximum*/) {}
    // Whether the player may switch automatic play (a mode that plays by
    // itself offers no switch), and whether it is on; the same for the speed.
    virtual void AutoBattleOffered(bool /*offered*/) {}
    virtual void AutoBattleChanged(bool /*on*/) {}
    virtual void SpeedChanged(bool /*on*/) {}
    // A behaviour is played (its banner shows) / the turn that played it ends.
    virtual void BehaviourUsed(const BaseBehaviour&) {}
    virtual void BehaviourBannerHidden() {}

    // Death and resurrection: the fall begins, the body (and its heads-up
    // display) leaves the field once its effects are gone, a resurrection
    // brings both back.
    virtual void Died(BaseCharacter&) {}
    virtual void BodyRemoved(BaseCharacter&) {}
    virtual void Resurrected(BaseCharacter&) {}
};

}  // namespace ravenmark
