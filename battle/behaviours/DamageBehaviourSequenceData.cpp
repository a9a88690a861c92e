/*
 * Turns the owner's stats and the target's defence into one hit per entry of the hit list.
 * PlaySequence starts the walk on the owner, and HitTarget runs for each entry: CalculateBasePoint
 * gives the raw amount, the miss and critical rolls scale it, and the result goes to the target's
 * OnDamaged as a negative number. Bonus damage is a count of effects or living combatants times
 * bonusDamagePoint, read as percentage points. Stats and counts are read afresh for every entry,
 * so an earlier hit can change a later one.
 */
#include "battle/behaviours/DamageBehaviourSequenceData.h"

#include <algorithm>

#include "battle/BaseCharacter.h"
#include "battle/BattleFormulas.h"
#include "battle/BattleModeView.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "battle/effects/BuffIcicleShieldEffectData.h"
#include "battle/effects/DamageBleedingEffectData.h"
#include "battle/effects/DamageBurnEffectData.h"
#include "battle/effects/DamageElectricShockEffectData.h"
#include "battle/effects/DamagePoisoningEffectData.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {

const KindRegistrar<BaseBehaviourSequenceData, DamageBehaviourSequenceData> registrar(
    "DamageBehaviourSequenceData");

// An effect without an owner behaviour counts; only one that came from a passive behaviour is left
// out.
bool Counts(const BaseEffectData& e) {
    return !(e.ownerBehaviour && e.ownerBehaviour->IsPassive());
}

template <typename Pred>
int CountEffects(const BaseCharacter* c, Pred pred) {
    if (!c) return 0;
    return static_cast<int>(std::count_if(c->effects.begin(), c->effects.end(),
                                          [&](const auto& e) { return Counts(*e) && pred(*e); }));
}

}  // namespace

// Matches by dynamic_cast, so effects of a class derived from T count too.
template <typename T>
int DamageBehaviourSequenceData::GetTargetEffectCount(const BaseCharacter* target) {
    return CountEffects(target,
                        [](const BaseEffectData& e) { return dynamic_cast<const T*>(&e) != nullptr; });
}

// Damage and Recovery effects are left out even when their effectType matches; they are counted
// through the detail type overload instead.
int DamageBehaviourSequenceData::GetTargetEffectCount(const BaseCharacter* target, EffectType effectType) {
    return CountEffects(target, [effectType](const BaseEffectData& e) {
        return e.effectType == effectType && e.effectDetailType != EffectDetailType::Damage &&
               e.effectDetailType != EffectDetailType::Recovery;
    });
}

int DamageBehaviourSequenceData::GetTargetEffectCount(const BaseCharacter* target,
                                                      EffectDetailType effectDetailType) {
    return CountEffects(target, [effectDetailType](const BaseEffectData& e) {
        return e.effectDetailType == effectDetailType;
    });
}

// Here isAlly names a fixed side, true for playerList and false for enemyList, whatever side the
// owner is on. GetBonusDamage does the translation. The target plays no part.
int DamageBehaviourSequenceData::GetTargetAliveCount(const BaseCharacter* target, bool isAlly) const {
    (void)target;
    const BaseCharacter* owner = Owner();
    BattleModeView* battle = owner ? owner->curBattleMode : nullptr;
    if (!battle) return 0;
    const auto& list = isAlly ? battle->playerList : battle->enemyList;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const BaseCharacter* c) { return !c->isDie; }));
}

int DamageBehaviourSequenceData::GetTargetCustomEffectCount(const BaseCharacter* target) const {
    return CountEffects(target, [this](const BaseEffectData& e) {
        // Names are compared exactly: ClassName against the effect's kind name, the other two
        // against its display name, and then only among buffs or debuffs.
        switch (bonusDamageCustomEffect) {
            case BonusDamageCustomNameEffectType::ClassName:
                return bonusDamageCustomEffectName == e.KindName();
            case BonusDamageCustomNameEffectType::BuffEffectName:
                return e.effectType == EffectType::Buff && e.displayName == bonusDamageCustomEffectName;
            case BonusDamageCustomNameEffectType::DebuffEffectName:
                return e.effectType == EffectType::Debuff && e.displayName == bonusDamageCustomEffectName;
        }
        return false;
    });
}

float DamageBehaviourSequenceData::SelfCount() const {
    const BaseCharacter* owner = Owner();
    switch (bonusDamageSelfType) {
        case BonusDamageSelfType::BuffCount:
            return GetTargetEffectCount(owner, EffectType::Buff);
        case BonusDamageSelfType::DebuffCount:
            return GetTargetEffectCount(owner, EffectType::Debuff);
        case BonusDamageSelfType::IcicleShieldCount:
            return GetTargetEffectCount<BuffIcicleShieldEffectData>(owner);
        case BonusDamageSelfType::DamageCount:
            return GetTargetEffectCount(owner, EffectDetailType::Damage);
        case BonusDamageSelfType::RecoveryCount:
            return GetTargetEffectCount(owner, EffectDetailType::Recovery);
        case BonusDamageSelfType::CustomName:
            return GetTargetCustomEffectCount(owner);
    }
    return 0.0f;
}

float DamageBehaviourSequenceData::TargetCount(const BaseCharacter* target) const {
    switch (bonusDamageTargetType) {
        case BonusDamageTargetType::BuffCount:
            return GetTargetEffectCount(target, EffectType::Buff);
        case BonusDamageTargetType::DebuffCount:
            return GetTargetEffectCount(target, EffectType::Debuff);
        case BonusDamageTargetType::BurnCount:
            return GetTargetEffectCount<DamageBurnEffectData>(target);
        case BonusDamageTargetType::PoisionCount:
            return GetTargetEffectCount<DamagePoisoningEffectData>(target);
        case BonusDamageTargetType::ElectricShockCount:
            return GetTargetEffectCount<DamageElectricShockEffectData>(target);
        case BonusDamageTargetType::BleedingCount:
            return GetTargetEffectCount<DamageBleedingEffectData>(target);
        case BonusDamageTargetType::DamageCount:
            return GetTargetEffectCount(target, EffectDetailType::Damage);
        case BonusDamageTargetType::RecoveryCount:
            return GetTargetEffectCount(target, EffectDetailType::Recovery);
        case BonusDamageTargetType::CustomName:
            return GetTargetCustomEffectCount(target);
    }
    return 0.0f;
}

// The result is in percentage points, not damage: three debuffs at a bonusDamagePoint of 10 give
// 30. CalculateBasePoint decides how it is applied.
float DamageBehaviourSequenceData::GetBonusDamage(BaseCharacter* target) const {
    const BaseCharacter* owner = Owner();
    switch (bonusDamageType) {
        case BonusDamageType::Self:
            return bonusDamagePoint * SelfCount();
        case BonusDamageType::Target:
            return bonusDamagePoint * TargetCount(target);
        case BonusDamageType::Allys:
        case BonusDamageType::Enemys: {
            if (!owner) return 0.0f;
            // Turns the owner's view into a fixed side. For an enemy owner, Allys gives false ==
            // true's opposite side, enemyList, and Enemys gives playerList.
            const bool allySide = (bonusDamageType == BonusDamageType::Allys) == owner->isAlly;
            const float living = static_cast<float>(GetTargetAliveCount(target, allySide));
            switch (bonusDamageAllyAndEnemyType) {
                case BonusDamageAllyAndEnemyType::ManyLivingTargets:
                    // One is taken off, so a lone survivor gives nothing and three living give
                    // twice bonusDamagePoint. On the owner's side the owner itself is among those
                    // counted.
                    return bonusDamagePoint * (living - 1.0f);
                case BonusDamageAllyAndEnemyType::SmallerLivingTargets:
                    // Grows as the side thins out: two living give 4 * 10 = 40, six give 0.
                    return bonusDamagePoint * (6.0f - living);
            }
            return 0.0f;
        }
        default:
            return 0.0f;
    }
}

// Both sides are compared in the attacker's element; the target's own element is not looked at.
// Without an owner, a target or useElementPoint the amount passes unchanged.
float DamageBehaviourSequenceData::ElementAdjusted(float b, const BaseCharacter* target) const {
    const BaseCharacter* owner = Owner();
    if (!useElementPoint || !owner || !target) return b;
    const ElementType element = owner->Element();
    const float po = owner->GetElementalStatPoint(element);
    const float pt = target->GetElementalStatPoint(element);
    const float g = po - pt;
    // A lead of 25 gives 2 - 100 / 125 = 1.2 times, a lead of 100 gives 1.5 times. With the
    // attacker at -50 against 0 the gap is -50 and the hit falls to 100 / 150, about 0.67 times.
    // At 10 against 60 it stays as it is.
    if (g > 0.0f) return b * (2.0f - 100.0f / (g + 100.0f));  // approaches double
    // Only an attacker weak in its own element loses; a stronger target alone does not weaken the hit.
    if (po < 0.0f) return b * 100.0f / (100.0f - g);
    return b;
}

float DamageBehaviourSequenceData::CalculateBasePoint(BaseCharacter* targetChar) const {
    const BaseCharacter* owner = Owner();
    if (!owner || !targetChar) return 0.0f;
    // The fixed-amount path subtracts no defence. With a usePoint of 100, a bonus of 30 leaves 30,
    // and a bonus of 0 leaves no damage at all.
    if (!useSelfStat) {
        float b = ElementAdjusted(usePoint, targetChar);
        // The bonus is a percentage of the fixed amount, not added to 100 %.
        if (bonusDamageType != BonusDamageType::None) b = b * GetBonusDamage(targetChar) * 0.01f;
        return std::max(b, 0.0f);
    }

    // Kept apart from b, because the part that passes through defence is taken from the stat
    // before scaling, element and defence.
    const float s = owner->GetStatPoint(useSelfStatType);
    float b = s;
    if (useSelfStatType == StatType::maxHp && !owner->isAlly)
        b = s * battle_formulas::EnemyMaxHpScale(owner->PowerType());
    // The element works on the stat before defence is subtracted, so against high defence an
    // element lead raises the final damage by more than its own factor.
    b = ElementAdjusted(b, targetChar);
    if (!ignoreDefence) b -= targetChar->GetStatPoint(StatType::defence);

    float a = 0.0f;  // the part of the stat that passes through defence
    if (useSelfStatModifyerType == StatModifyType::FixedRate) {
        // Here the bonus is added to usePoint. With attack 200, defence 50, usePoint 100, bonus
        // 20, an ignoreDefence stat of 10 and even elements, b is 150 * 1.2 = 180 and a is 200 *
        // 1.2 * 0.1 = 24, together 204.
        const float bonus = bonusDamageType != BonusDamageType::None ? GetBonusDamage(targetChar) : 0.0f;
        const float r = (usePoint + bonus) * 0.01f;
        b *= r;
        a = s * r * owner->GetStatPoint(StatType::ignoreDefence) * 0.01f;
    } else if (useSelfStatModifyerType == StatModifyType::Fixed ||
               useSelfStatModifyerType == StatModifyType::Rate) {
        // Still a hit: the stat minus defence, without a percentage.
        Engine::Current().log().Write("use stat modifyer type error");
    }
    // Only b is held at 0, so the passing part survives any defence: with defence 300 in the same
    // example b is -120 and the hit still does 24.
    return a + std::max(b, 0.0f);
}

void DamageBehaviourSequenceData::HitTarget(BaseCharacter* target) {
    BaseCharacter* owner = Owner();
    if (!owner || !target) return;
    // Both rolls draw from this one source, miss before critical, and a doNot flag skips its draw.
    // Reordering them would hand each roll the other's number.
    RandomSource& random = BattleRandomOf(owner).rules();
    float base = CalculateBasePoint(target);

    bool miss = false;
    // With an accuracy of 90, a roll above 90 is a miss. A miss is a weaker hit, not an absent
    // one: 204 becomes 81.6, and it can still turn critical.
    if (!doNotMiss && random.Range(0.0f, 100.0f) > owner->GetStatPoint(StatType::accuracy)) {
        miss = true;
        base *= 0.4f;
    }
    bool critical = false;
    if (!doNotCritical) {
        // isCritical adds 100 points instead of settling the roll, so a criticalChance of -30
        // still leaves 70.
        const float chance = owner->GetStatPoint(StatType::criticalChance) + (isCritical ? 100.0f : 0.0f);
        if (random.Range(0.0f, 100.0f) < chance) {
            critical = true;
            const float c = owner->GetStatPoint(StatType::criticalDamage);
            // A bonus of 50 gives 1.5 times. A negative value weakens the hit without turning its
            // sign: -25 gives 100 / 125 = 0.8 times, and the divisor cannot fall below 100.
            base = c > 0.0f ? base + base * c * 0.01f : base * 100.0f / (100.0f - c);
        }
    }

    DamageData hit;
    hit.owner = owner;
    hit.ownerBehaviour = ownerBehaviour;
    hit.target = target;
    hit.ignoreDodge = ignoreDodge;
    hit.ignoreDamageReduction = ignoreDamageReduction;
    // Already applied in CalculateBasePoint, and passed on to the target with the other flags.
    hit.ignoreDefence = ignoreDefence;
    hit.ignoreBlock = ignoreBlock;
    hit.ignoreProtect = ignoreProtect;
    hit.ignoreInvincibility = ignoreInvincibility;
    hit.ignoreIcicleShield = ignoreIcicleShield;
    hit.isMiss = miss;
    hit.isCritical = critical;
    // The hit is a signed change to modifyStatType, so 81.6 goes out as -81.6.
    hit.damage = -std::max(base, 0.0f);
    hit.modifyStatType = modifyStatType;
    hit.statModifyerType = statModifyerType;
    target->OnDamaged(hit);
}

void DamageBehaviourSequenceData::PlaySequence() {
    if (!BeginPlay()) return;
    BaseCharacter* owner = Owner();
    if (!owner) return;
    // The lambda's plain this stays valid because the walk holds the behaviour, which in turn
    // holds this step in its list.
    owner->StartCoroutine(WalkTargets([this](BaseCharacter* target) { HitTarget(target); }));
}

void DamageBehaviourSequenceData::ReadFields(FieldReader& r) {
    BaseBehaviourSequenceData::ReadFields(r);
    r.Read("ignoreDodge", ignoreDodge);
    r.Read("ignoreDamageReduction", ignoreDamageReduction);
    r.Read("ignoreDefence", ignoreDefence);
    r.Read("ignoreBlock", ignoreBlock);
    r.Read("ignoreProtect", ignoreProtect);
    r.Read("ignoreInvincibility", ignoreInvincibility);
    r.Read("ignoreIcicleShield", ignoreIcicleShield);
    r.Read("doNotMiss", doNotMiss);
    r.Read("doNotCritical", doNotCritical);
    r.Read("isCritical", isCritical);
    r.Read("useElementPoint", useElementPoint);
    r.Read("useSelfStat", useSelfStat);
    r.Read("useSelfStatType", useSelfStatType);
    r.Read("useSelfStatModifyerType", useSelfStatModifyerType);
    r.Read("usePoint", usePoint);
    r.Read("bonusDamageType", bonusDamageType);
    r.Read("bonusDamageSelfType", bonusDamageSelfType);
    r.Read("bonusDamageTargetType", bonusDamageTargetType);
    r.Read("bonusDamageAllyAndEnemyType", bonusDamageAllyAndEnemyType);
    r.Read("bonusDamageCustomEffect", bonusDamageCustomEffect);
    r.Read("bonusDamageCustomEffectName", bonusDamageCustomEffectName);
    r.Read("bonusDamagePoint", bonusDamagePoint);
    r.Read("modifyStatType", modifyStatType);
    r.Read("statModifyerType", statModifyerType);
}

}  // namespace ravenmark
