// The combatant's side of status effects: whether an offered effect takes
// hold, the feedback when it does, its removal with the hand-over of a kept
// visual, the icons and the explosion of damage over time.
#include <algorithm>

#include "battle/BaseCharacter.h"
#include "battle/BattleFormulas.h"
#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "battle/EffectLandings.h"
#include "battle/ScopeExit.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "battle/effects/BuffImmuneEffectData.h"
#include "battle/effects/BuffInvincibilityEffectData.h"
#include "battle/effects/BuffResurrectionEffectData.h"
#include "battle/effects/DebuffProhibitingBuffEffectData.h"
#include "battle/effects/DebuffProvocationEffectData.h"
#include "platform/Engine.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

using Refusal = BattleDisplay::Refusal;

// Outcomes draw from the rules stream, while floating texts scatter by the presentation stream, so
// a purely visual draw cannot shift a later result. The checks below stop at the first failure and
// so make fewer draws; reordering them changes which roll each one receives.
float Roll(const BaseCharacter& x) {
    return BattleRandomOf(&x).rules().Range(0.0f, 100.0f);
}

// An effect without an owner counts as having 0 in the stat. In the chance check it merely adds
// nothing, but in the resist and accuracy checks a threshold of 0 stops nearly every roll unless
// the effect carries the matching ignore flag.
float OwnerStat(const BaseEffectData& e, StatType type) {
    return e.ownerCharacter ? e.ownerCharacter->GetStatPoint(type) : 0.0f;
}

void Resisted(BaseCharacter& x, const BaseEffectData& e, Refusal why) {
    x.Display().EffectResisted(x, e, why);
}

bool PassesChance(BaseCharacter& x, const BaseEffectData& e) {
    if (e.ignoreEffectChance) return true;
    if (Roll(x) <= e.effectChance + OwnerStat(e, StatType::effectChance)) return true;
    const bool tell = e.effectType == EffectType::Buff ? !e.ignoreBuffFailedEffect : e.showDebuffFailedEffect;
    if (tell) Resisted(x, e, Refusal::Failed);
    return false;
}

bool PassesDebuffChecks(BaseCharacter& x, const BaseEffectData& e) {
    if (!e.ignoreInvincibility && x.IsEffected<BuffInvincibilityEffectData>()) {
        Resisted(x, e, Refusal::Invincibility);
        x.OnInvincibilityListener.Invoke();
        return false;
    }
    if (!e.ignoreImmune && x.IsEffected<BuffImmuneEffectData>()) {
        Resisted(x, e, Refusal::Immune);
        x.OnImmuneListener.Invoke();
        return false;
    }
    if (!e.ignoreResist) {
        const float accuracy = OwnerStat(e, StatType::effectAccuracy);
        const float factor = battle_formulas::ResistFactor(x.GetStatPoint(StatType::effectResistance));
        if (Roll(x) > accuracy * factor) {
            Resisted(x, e, Refusal::Resist);
            return false;
        }
    }
    return true;
}

bool PassesBuffChecks(BaseCharacter& x, const BaseEffectData& e) {
    const bool immediateRecovery =
        e.effectActOnType == EffectActOnType::Immediately && e.effectDetailType == EffectDetailType::Recovery;
    if (!immediateRecovery && !e.ignoreProhibit && x.IsEffected<DebuffProhibitingBuffEffectData>()) {
        Resisted(x, e, Refusal::ProhibitingBuff);
        return false;
    }
    if (!e.ignoreAccuracy && OwnerStat(e, StatType::effectAccuracy) < Roll(x)) {
        if (!e.ignoreBuffFailedEffect) Resisted(x, e, Refusal::Miss);
        return false;
    }
    return true;
}

// Its own chance, then the target's defences against it; a taunt needs a living taunter.
bool TakesHold(BaseCharacter& x, const BaseEffectData& e) {
    if (!PassesChance(x, e)) return false;
    const bool passes =
        e.effectType == EffectType::Debuff ? PassesDebuffChecks(x, e) : PassesBuffChecks(x, e);
    if (!passes) return false;
    return !dynamic_cast<const DebuffProvocationEffectData*>(&e) ||
           (e.ownerCharacter && !e.ownerCharacter->isDie);
}

// An effect never matches itself, which lets callers search a list that contains it. Empty
// templates never match either, or all effects without a visual would count as sharing one.
bool SameVisual(const BaseEffectData& a, const BaseEffectData& b) {
    return &a != &b && !a.effectMaintainObj.empty() && a.effectMaintainObj == b.effectMaintainObj;
}

}  // namespace

void BaseCharacter::OnAddStatEffect(std::shared_ptr<BaseEffectData> effect) {
    if (!effect) return;
    // 1. The fallen take nothing but a resurrection.
    if (isDie && !dynamic_cast<BuffResurrectionEffectData*>(effect.get())) return;

    // 2-5. Whether it takes hold.
    const bool holds = TakesHold(*this, *effect);
    if (EffectLandings* tally = EffectLandingsOf(this)) tally->Count(*effect, holds);
    if (!holds) return;

    // 6-8. It holds: listed, given an icon, initialised.
    effects.push_back(effect);
    GameObject* icon = effect->showEffectIcon ? Display().MakeEffectIcon(*this) : nullptr;
    effect->InitEffectData(this, icon);
    const bool reportsItself = effect->effectActOnType == EffectActOnType::Immediately &&
                               (effect->effectDetailType == EffectDetailType::Damage ||
                                effect->effectDetailType == EffectDetailType::Recovery);
    if (reportsItself) return;

    // 9-11. What the player sees and hears.
    Display().EffectLanded(*this, *effect);
    RefreshAllEffectIcons();

    // 12. One visual per template on a combatant. An effect that is already
    // gone (an immediate one) shows none, since nothing would take it down.
    if (effect->isRemoved || effect->effectMaintainObj.empty()) return;
    if (!battle_links::Settings().displayMaintainEffectOn) return;
    const bool shown = std::any_of(effects.begin(), effects.end(), [&](const auto& other) {
        return other->instanceEffectObj && SameVisual(*other, *effect);
    });
    if (shown) return;
    effect->ShowDisplayEffect();
    effect->SetDsiplayEffectForwardLayer(!battle_links::Settings().autoBattle);
}

void BaseCharacter::OnRemoveStatEffect(BaseEffectData* statEffectData) {
    if (!statEffectData) return;
    std::shared_ptr<BaseEffectData> keep = statEffectData->weak_from_this().lock();
    statEffectData->isRemoved = true;
    if (statEffectData->instanceEffectObj) {
        // The latest lasting effect of the same template takes over the visual.
        BaseEffectData* heir = nullptr;
        for (const auto& other : effects) {
            if (SameVisual(*other, *statEffectData) && other->maintainTurn > 0) heir = other.get();
        }
        if (heir) {
            heir->instanceEffectObj = statEffectData->instanceEffectObj;
            statEffectData->instanceEffectObj = nullptr;
        } else {
            statEffectData->UnshowDisplayEffect();
        }
    }
    Display().EffectEnded(*this, *statEffectData);
    statEffectData->targetEffectIconObj = nullptr;
    std::erase_if(effects, [statEffectData](const auto& e) { return e.get() == statEffectData; });
}

void BaseCharacter::RefreshAllEffectIcons() {
    // The copy shares ownership of the effects, so a refresh that changes the list neither breaks
    // the loop nor destroys the effect in hand.
    const auto current = effects;
    for (const auto& effect : current)
        effect->RefreshEffectIcon();
}

void BaseCharacter::OnExplodeMatching(std::function<bool(const BaseEffectData&)> isKind) {
    // The flag is raised before the routine starts, so there is no gap in which the explosion is
    // pending but not accounted for. TurnInitRoutine holds a turn back while haveToWait is set.
    explodeRoutineRunning_ = true;
    RefreshHaveToWait();
    StartCoroutine(PlayExplodeEvent(std::move(isKind)));
}

Routine BaseCharacter::PlayExplodeEvent(std::function<bool(const BaseEffectData&)> isKind) {
    // The guard runs on every way out, including the early return on death; otherwise the flag
    // would stay raised.
    ScopeExit done([this] {
        explodeRoutineRunning_ = false;
        RefreshHaveToWait();
    });
    // From the last to the first; the list may change during the waits, so
    // the index is brought back into it at every step.
    int i = static_cast<int>(effects.size()) - 1;
    for (; i >= 0; --i) {
        // If the index is 4 and the list has shrunk to 2 entries, it drops to 1; for an empty list
        // it becomes -1 and the loop ends.
        i = std::min(i, static_cast<int>(effects.size()) - 1);
        if (i < 0) break;
        std::shared_ptr<BaseEffectData> effect = effects[static_cast<size_t>(i)];
        if (!isKind(*effect)) continue;
        // All remaining turns are played out now: with 3 left, the action runs three times, 0.1
        // seconds apart. The count is taken beforehand, so an action that changes maintainTurn
        // cannot alter it.
        const int turns = effect->maintainTurn;
        for (int t = 0; t < turns; ++t) {
            effect->EffectDetailAction();
            co_await WaitForSeconds(0.1);
            if (isDie) co_return;
        }
        effect->ClearEffectData();
    }
}

}  // namespace ravenmark
