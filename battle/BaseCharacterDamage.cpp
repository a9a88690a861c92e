// What changes a combatant's HP, shield, MP and gauge from outside its own
// turn: hits, effect damage and recovery, with the defensive rules, the
// shield, immortality, life-steal and the icicle-shield counter; and its death
// and resurrection.
#include <cmath>
#include <optional>

#include "battle/BaseCharacter.h"
#include "battle/BattleFormulas.h"
#include "battle/BattleModeView.h"
#include "battle/ScopeExit.h"
#include "battle/effects/BuffCriticalDamageReductionEffectData.h"
#include "battle/effects/BuffIcicleShieldEffectData.h"
#include "battle/effects/BuffIgnoreEffectDamageEffectData.h"
#include "battle/effects/BuffImmortalityEffectData.h"
#include "battle/effects/BuffInvincibilityEffectData.h"
#include "battle/effects/BuffProtectEffectData.h"
#include "battle/effects/BuffVampiricBloodEffectData.h"
#include "battle/effects/DebuffUnrecoverableALLEffectData.h"
#include "battle/effects/DebuffUnrecoverableBPEffectData.h"
#include "battle/effects/DebuffUnrecoverableHPEffectData.h"
#include "battle/effects/DebuffUnrecoverableMPEffectData.h"
#include "battle/effects/DebuffUnrecoverableShieldEffectData.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {

using Refusal = BattleDisplay::Refusal;

void Log(const std::string& line) {
    Engine::Current().log().Write(line);
}

// Invincibility refuses a hit and an effect damage the same way.
void RefuseByInvincibility(BaseCharacter& target) {
    target.Display().HitRefused(target, Refusal::Invincibility);
    target.OnInvincibilityListener.Invoke();
}

bool RollDodge(const BaseCharacter& target, const DamageData& hit) {
    // A hit without an owner is rolled as if its attacker had an accuracy of 100.
    const float accuracy = hit.owner ? hit.owner->GetStatPoint(StatType::accuracy) : 100.0f;
    const float factor = battle_formulas::AccuracyFactor(accuracy);
    const float roll = BattleRandomOf(&target).rules().Range(0.0f, 100.0f);
    // The comparison is strict and the roll starts at 0, so a dodge of 0 never succeeds.
    return roll < factor * target.GetStatPoint(StatType::dodge);
}

}  // namespace

// Takes one hit from refusal to reaction. Damage is signed, and a loss is negative all the way
// through to AddHP. The early returns fix what a stopped hit still sets off: invincibility and
// protect call just their own listener, a dodge may still wake the icicle shields, and none of
// them reaches life-steal or OnDamagedListener.
void BaseCharacter::OnDamaged(const DamageData& hit) {
    // 1. Only HP takes hits.
    if (hit.modifyStatType != StatType::hp) Log("damage type error");

    // 2-3. Invincibility and protect refuse the hit outright.
    if (!hit.ignoreInvincibility && IsEffected<BuffInvincibilityEffectData>()) {
        RefuseByInvincibility(*this);
        return;
    }
    if (!hit.ignoreProtect && IsEffected<BuffProtectEffectData>()) {
        Display().HitRefused(*this, Refusal::Protect);
        OnProtectListener.Invoke();
        return;
    }

    // 4. A dodged hit still wakes the icicle shields.
    if (!hit.ignoreDodge && RollDodge(*this, hit)) {
        Display().HitDodged(*this);
        if (!hit.ignoreIcicleShield) IcicleShieldCheck(hit.owner);
        return;
    }

    // 5-9. The amount is cut by the target's defences, in this order.
    float damage = hit.damage;
    // The cuts multiply, so they stack: a critical hit of -100 becomes -25 here and, with a resist
    // factor of 1, -10 once blocked.
    if (hit.isCritical && IsEffected<BuffCriticalDamageReductionEffectData>()) {
        Display().CriticalDamageReduced(*this);
        damage *= 0.25f;
    }
    if (!hit.ignoreDamageReduction) {
        damage *= battle_formulas::ResistFactor(GetStatPoint(StatType::damageReduction));
    }
    // The damage step already cut a missed hit to 40 %.
    if (hit.isMiss) Display().HitMissed(*this);
    bool blocked = false;
    if (!hit.ignoreBlock) {
        const float roll = BattleRandomOf(this).rules().Range(0.0f, 100.0f);
        // Strict like the dodge roll, so a block of 0 never blocks. The roll is drawn only when
        // the hit can be blocked at all.
        if (GetStatPoint(StatType::block) > roll) {
            Display().HitBlocked(*this);
            damage *= 0.4f;
            blocked = true;
        }
    }

    // 10. The amount's basis; rounding up takes a negative amount towards zero.
    float amount = damage;
    // For the two rate types the damage so far is a percentage, of the maximum HP for FixedRate
    // and of the current HP for Rate. The defences above have thus cut the percentage, not points.
    if (hit.statModifyerType == StatModifyType::FixedRate) {
        amount = battle_formulas::Percent(damage, GetStatPoint(StatType::maxHp));
    } else if (hit.statModifyerType == StatModifyType::Rate) {
        amount = battle_formulas::Percent(damage, BasePointOf(StatType::hp));
    }
    // For example, -12.7 becomes -12, and a loss smaller than one point becomes 0.
    amount = std::ceil(amount);

    // 11-15. Apply, show, then the reactions of both sides.
    AddHP(amount, false);
    Display().HitDealt(*this, amount, blocked, hit);
    if (!hit.ignoreIcicleShield) IcicleShieldCheck(hit.owner);
    if (hit.owner) hit.owner->LifeSteal(amount);
    OnDamagedListener.Invoke();
    Display().HitFinished(*this);
}

// Runs on the one who was hit and hands its shields to the attacker, which then damages itself in
// its own routine. Hits without an owner and attackers already dead get no counter.
void BaseCharacter::IcicleShieldCheck(BaseCharacter* attacker) {
    if (!attacker || attacker->isDie) return;
    const auto shields = GetEffectList<BuffIcicleShieldEffectData>();
    if (shields.empty()) return;
    attacker->OnIcicleShieldDamage({shields.begin(), shields.end()});
}

// Runs on the attacker. Each shield effect is queued as an entry of its own and rolled separately
// later.
void BaseCharacter::OnIcicleShieldDamage(const std::vector<std::shared_ptr<BaseEffectData>>& icicleEffects) {
    if (isDie) return;
    for (const auto& effect : icicleEffects)
        icicleDamageList.push_back(effect);
    // A running counter routine takes the new entries. An explosion holding
    // haveToWait does not, so the routine's own flag decides.
    if (icicleRoutineRunning_) return;
    // Set before the coroutine starts, so a second hit arriving meanwhile only adds to the queue
    // and does not start a second routine.
    icicleRoutineRunning_ = true;
    RefreshHaveToWait();
    StartCoroutine(IcicleShieldRoutine());
}

Routine BaseCharacter::IcicleShieldRoutine() {
    // Runs on every way out, including the early return on death, so leftover entries are dropped
    // and haveToWait cannot stay set because of this routine.
    ScopeExit done([this] {
        icicleDamageList.clear();
        icicleRoutineRunning_ = false;
        RefreshHaveToWait();
    });
    co_await NextFrame{};
    while (!icicleDamageList.empty()) {
        // Holding the shared pointer keeps the effect alive through the wait even if it is removed
        // from its bearer. New entries may join during that wait, and the loop tests the queue
        // afresh each time.
        std::shared_ptr<BaseEffectData> effect = icicleDamageList.front();
        icicleDamageList.pop_front();
        auto* shield = dynamic_cast<BuffIcicleShieldEffectData*>(effect.get());
        if (!shield) continue;
        const float roll = BattleRandomOf(this).rules().Range(0.0f, 100.0f);
        // With a chance of 30, a roll of 25 strikes and a roll of 30 does not; a chance of 0 never
        // strikes.
        if (shield->icicleChance <= roll) continue;  // a failed roll moves on without a pause
        // The stored damage is positive, so it is rounded up and negated: 7.2 becomes -8. Going
        // through OnEffectDamage rather than OnDamaged means that no icicle check follows, so two
        // shield bearers do not counter each other endlessly.
        OnEffectDamage(-std::ceil(shield->calculateIcicleDamage), shield->targetModifyStatType,
                       shield->targetStatModifyerType, false);
        co_await WaitForSeconds(0.1);
        if (isDie) co_return;
    }
}

// Called on the attacker with the signed amount of the hit, hence the fabs. The amount is the
// computed one, not what the target had left to lose.
void BaseCharacter::LifeSteal(float amount) {
    const auto vampirics = GetEffectList<BuffVampiricBloodEffectData>();
    if (vampirics.empty()) return;
    // The raw percentages, not the element-adjusted amounts.
    float percent = 0.0f;
    for (const auto& v : vampirics)
        percent += v->effectAmount;
    // The percentages are summed before the single rounding: 10 and 5 on a hit of 33 give 4.95, so
    // 5, where rounding each would give 4 + 2 = 6. Debuffs against recovery still apply, since
    // ignoreUnrecovery is false.
    OnRecovery(std::ceil(battle_formulas::Percent(std::fabs(amount), percent)), StatType::hp,
               StatModifyType::Fixed, false, true);
}

// The common path for HP changes by hits, effect damage and recovery, ending in the death check. A
// negative amount is a loss, a positive one a heal, and 0 only refreshes the bar and checks for
// death.
void BaseCharacter::AddHP(float amount, bool ignoreUnrecovery) {
    if (amount < 0.0f) {
        // The shield takes a loss first.
        float shield = BasePointOf(StatType::shield) + amount;
        if (shield < 0.0f) {
            float hp = BasePointOf(StatType::hp) + std::trunc(shield);
            SetBasePointOf(StatType::shield, 0.0f);
            if (hp <= 0.0f && IsEffected<BuffImmortalityEffectData>()) {
                // HP is back at 1 before the listener is called and before CheckIsDied below, so
                // the combatant does not die.
                SetBasePointOf(StatType::hp, 1.0f);
                OnImmortalityListener.Invoke();
                Display().ImmortalityHeld(*this);
            } else {
                SetBasePointOf(StatType::hp, std::max(hp, 0.0f));
            }
        } else {
            SetBasePointOf(StatType::shield, shield);
        }
    } else if (amount > 0.0f) {
        float hp = BasePointOf(StatType::hp) + amount;
        const float maxHp = GetStatPoint(StatType::maxHp);
        // With 90 of 100 HP, a heal of 25.5 fills HP and leaves 15.5, of which 15 may become
        // shield. At a shield of 10 and a cap of 20 the result is 20; a shield of 30 would stay at
        // 30.
        if (hp > maxHp) {
            // Healing above the maximum becomes shield.
            const float excess = hp - maxHp;
            hp = maxHp;
            if (IsEffected<DebuffUnrecoverableShieldEffectData>() && !ignoreUnrecovery) {
                Display().ShieldGainRefused(*this);
            } else {
                const float current = BasePointOf(StatType::shield);
                const float cap = static_cast<float>(GetMaxShieldPoint());
                // The cap stops the gain; it never takes away a shield already above it.
                SetBasePointOf(StatType::shield,
                               std::max(current, std::min(current + std::trunc(excess), cap)));
            }
        }
        SetBasePointOf(StatType::hp, hp);
    }
    RefreshHpBar();
    CheckIsDied();
}

// Serves gains and drains alike. With 30 of 50 MP, +40 ends at 50 and -40 at 0.
void BaseCharacter::AddMP(float amount) {
    const float mp = BasePointOf(StatType::mp) + amount;
    SetBasePointOf(StatType::mp, std::clamp(mp, 0.0f, GetStatPoint(StatType::maxMp)));
    RefreshMpBar();
}

// The amount is signed and a loss is negative. Unlike in AddHP, a loss beyond the shield does not
// reach HP: 12 shield with -20 ends at 0 and the other 8 are gone.
void BaseCharacter::RemoveShield(float amount) {
    const float shield = BasePointOf(StatType::shield) + amount;
    SetBasePointOf(StatType::shield, std::clamp(shield, 0.0f, static_cast<float>(GetMaxShieldPoint())));
    RefreshHpBar();
}

void BaseCharacter::OnEffectDamage(float amount, StatType modifyStatType, StatModifyType statModifyType,
                                   bool ignoreSound) {
    // The combatant stands as both owner and target, so the effect is not credited to anyone else.
    EffectAmountData data;
    data.owner = this;
    data.target = this;
    data.amount = amount;
    data.modifyStatType = modifyStatType;
    data.statModifyerType = statModifyType;
    OnEffectDamage(data, ignoreSound);
}

void BaseCharacter::OnEffectDamage(const EffectAmountData& effectData, bool ignoreSound) {
    const StatType stat = effectData.modifyStatType;
    if (!effectData.ignoreInvincibility && IsEffected<BuffInvincibilityEffectData>()) {
        RefuseByInvincibility(*this);
        return;
    }
    // The protection from effect damage covers HP and shield only; drains of MP and gauge pass it.
    const bool onHealth = stat == StatType::hp || stat == StatType::shield;
    if (onHealth && !effectData.ignoreIgnoreEffectDamage && IsEffected<BuffIgnoreEffectDamageEffectData>()) {
        Display().HitRefused(*this, Refusal::IgnoreEffectDamage);
        return;
    }

    // The bases for the percentage types: the maximum for FixedRate, the current value for Rate.
    // Other types use the amount as it is.
    float maximum = 0.0f;
    float current = 0.0f;
    switch (stat) {
        case StatType::hp:
            maximum = GetStatPoint(StatType::maxHp), current = BasePointOf(stat);
            break;
        case StatType::shield:
            maximum = static_cast<float>(GetMaxShieldPoint()), current = BasePointOf(stat);
            break;
        case StatType::mp:
            maximum = GetStatPoint(StatType::maxMp), current = BasePointOf(stat);
            break;
        case StatType::bp:
            maximum = MAX_BEHAVIOUR_AMOUNT, current = BasePointOf(stat);
            break;
        default:
            break;
    }
    float x = effectData.amount;
    if (effectData.statModifyerType == StatModifyType::FixedRate)
        x = battle_formulas::Percent(effectData.amount, maximum);
    if (effectData.statModifyerType == StatModifyType::Rate)
        x = battle_formulas::Percent(effectData.amount, current);
    if (stat != StatType::bp) x = std::ceil(x);  // the gauge keeps fractions

    switch (stat) {
        case StatType::hp:
            AddHP(x, false);
            break;
        case StatType::shield:
            RemoveShield(x);
            break;
        case StatType::mp:
            AddMP(x);
            break;
        case StatType::bp:
            AddBP(x);
            break;
        default:
            break;
    }
    Display().EffectDamageDealt(*this, stat, x, !ignoreSound);
}

void BaseCharacter::OnRecovery(float amount, StatType modifyStatType, StatModifyType statModifyType,
                               bool ignoreUnrecovery, bool ignoreSound) {
    EffectAmountData data;
    data.owner = this;
    data.target = this;
    data.ignoreUnrecovery = ignoreUnrecovery;
    data.amount = amount;
    data.modifyStatType = modifyStatType;
    data.statModifyerType = statModifyType;
    OnRecovery(data, ignoreSound);
}

void BaseCharacter::OnRecovery(const EffectAmountData& effectData, bool ignoreSound) {
    const StatType stat = effectData.modifyStatType;
    if (!effectData.ignoreUnrecovery) {
        using Unrecoverable = BattleDisplay::Unrecoverable;
        std::optional<Unrecoverable> refusal;
        // The debuff against all recovery is tested first, so it is the one reported when a
        // specific one is active too.
        if (IsEffected<DebuffUnrecoverableALLEffectData>()) {
            refusal = Unrecoverable::All;
        } else if (stat == StatType::hp && IsEffected<DebuffUnrecoverableHPEffectData>()) {
            refusal = Unrecoverable::HP;
        } else if (stat == StatType::mp && IsEffected<DebuffUnrecoverableMPEffectData>()) {
            refusal = Unrecoverable::MP;
        } else if (stat == StatType::bp && IsEffected<DebuffUnrecoverableBPEffectData>()) {
            refusal = Unrecoverable::BP;
        }
        // A refused recovery ends before any stat changes, and the display gets one reason.
        if (refusal) {
            Display().RecoveryRefused(*this, *refusal, !ignoreSound);
            return;
        }
    }

    float x = effectData.amount;
    if (effectData.statModifyerType == StatModifyType::FixedRate) {
        float maximum = 0.0f;
        if (stat == StatType::bp) maximum = MAX_BEHAVIOUR_AMOUNT;
        if (stat == StatType::mp) maximum = GetStatPoint(StatType::maxMp);
        if (stat == StatType::hp) maximum = GetStatPoint(StatType::maxHp);
        x = battle_formulas::Percent(effectData.amount, maximum);
    } else if (effectData.statModifyerType == StatModifyType::Rate) {
        Log("recovery stat modifyer type error");
    }

    switch (stat) {
        case StatType::bp:
            AddBP(x);
            break;
        case StatType::mp:
            x = std::ceil(x);
            AddMP(x);
            break;
        case StatType::hp:
            x = std::ceil(x);
            // The flag is passed on because a heal above the maximum turns into shield, which has
            // an unrecoverable debuff of its own that AddHP checks.
            AddHP(x, effectData.ignoreUnrecovery);
            break;
        default:
            Log("error recovery stat select");
            // An unsupported stat leaves here, so nothing is reported as recovered.
            return;
    }
    // A recovery of 0 is reported too, so regeneration is seen every turn.
    Display().Recovered(*this, stat, x, !ignoreSound);
}

void BaseCharacter::CheckIsDied() {
    // Calling this again for a fallen combatant does nothing. isDie is set before the event is
    // called, so a listener that changes HP cannot start a second death.
    if (isDie || BasePointOf(StatType::hp) > 0.0f) return;
    isDie = true;
    OnDieEvent.Invoke();
    StartCoroutine(DeathRoutine());
}

Routine BaseCharacter::DeathRoutine() {
    Display().Died(*this);
    co_await WaitForSeconds(0.4);
    // Revived during the fade: the body stays and keeps its effects.
    if (!isDie) co_return;
    // Walks a copy from the newest effect back, as clearing may change the list. Effects that
    // skills cannot remove, or that are marked IsNotRemoved, stay on the fallen combatant.
    const auto current = effects;
    for (auto it = current.rbegin(); it != current.rend(); ++it) {
        const BaseEffectData& e = **it;
        if (e.isCanBeRemovedBySkills && e.effectRemoveType != EffectRemoveType::IsNotRemoved)
            (*it)->ClearEffectData();
    }
    Display().BodyRemoved(*this);
    ShowTargetingButton(false);
}

void BaseCharacter::OnResurrection(float recoveryHP, float recoveryMP, float recoveryBP) {
    // Comes first: a DeathRoutine still in its 0.4 s wait sees it and stops before clearing
    // effects and removing the body.
    isDie = false;
    Display().Resurrected(*this);
    ShowTargetingButton(true);
    // Sets the values directly instead of through AddHP, so recovery debuffs and the death check
    // play no part. HP and MP are percentages of their maxima, rounded up: 30 of 205 HP gives
    // 61.5, so 62. The gauge keeps its fraction.
    SetBasePointOf(StatType::hp,
                   std::ceil(battle_formulas::Percent(GetStatPoint(StatType::maxHp), recoveryHP)));
    SetBasePointOf(StatType::mp,
                   std::ceil(battle_formulas::Percent(GetStatPoint(StatType::maxMp), recoveryMP)));
    SetBasePointOf(StatType::bp, battle_formulas::Percent(MAX_BEHAVIOUR_AMOUNT, recoveryBP));
    haveToWait = false;
    behaviourOverPoint = 0.0f;
    RefreshHUDALL();
}

}  // namespace ravenmark
