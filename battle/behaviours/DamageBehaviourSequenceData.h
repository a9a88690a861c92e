/*
 * Declares the damage step and the settings its formula reads. They fall into four groups: flags
 * handed to the target, switches for the two rolls, the source of the base amount, and the bonus.
 * bonusDamageType chooses which bonus selector is looked at, and the others are ignored. The
 * calculation is const and rolls nothing, so CalculateBasePoint can be called without dealing a
 * hit.
 */
#pragma once
#include <string>

#include "battle/behaviours/BaseBehaviourSequenceData.h"
#include "battle/effects/EffectEnums.h"
#include "foundation/Enums.h"

namespace ravenmark {

class BaseEffectData;

// A hit: the attack formula for every combatant of the hit list, with the
// miss and critical rolls, handed to the target's OnDamaged.
class DamageBehaviourSequenceData final : public SequenceKind<DamageBehaviourSequenceData> {
  public:
    enum class BonusDamageType : int32_t { None = 0, Self = 1, Target = 2, Allys = 3, Enemys = 4 };
    enum class BonusDamageSelfType : int32_t {
        BuffCount = 0,
        DebuffCount = 1,
        IcicleShieldCount = 2,
        DamageCount = 3,
        RecoveryCount = 4,
        CustomName = 5
    };
    enum class BonusDamageTargetType : int32_t {
        BuffCount = 0,
        DebuffCount = 1,
        BurnCount = 2,
        PoisionCount = 3,
        ElectricShockCount = 4,
        BleedingCount = 5,
        DamageCount = 6,
        RecoveryCount = 7,
        CustomName = 8
    };
    enum class BonusDamageAllyAndEnemyType : int32_t { ManyLivingTargets = 0, SmallerLivingTargets = 1 };
    enum class BonusDamageCustomNameEffectType : int32_t {
        ClassName = 0,
        BuffEffectName = 1,
        DebuffEffectName = 2
    };

    bool ignoreDodge = false;
    bool ignoreDamageReduction = false;
    bool ignoreDefence = false;
    bool ignoreBlock = false;
    bool ignoreProtect = false;
    bool ignoreInvincibility = false;
    bool ignoreIcicleShield = false;
    bool doNotMiss = false;
    // Skips the critical roll altogether, so isCritical has no effect while this is set.
    bool doNotCritical = false;
    bool isCritical = false;
    bool useElementPoint = true;
    // When false, usePoint is the damage itself, and the stat, its modifier type and defence are
    // left out of the calculation.
    bool useSelfStat = true;
    StatType useSelfStatType = StatType::attack;
    StatModifyType useSelfStatModifyerType = StatModifyType::FixedRate;
    // A percentage of the chosen stat under FixedRate, so 100 means the whole stat. Under Fixed or
    // Rate it is not used.
    float usePoint = 100.0f;
    BonusDamageType bonusDamageType = BonusDamageType::None;
    BonusDamageSelfType bonusDamageSelfType = BonusDamageSelfType::BuffCount;
    BonusDamageTargetType bonusDamageTargetType = BonusDamageTargetType::BuffCount;
    BonusDamageAllyAndEnemyType bonusDamageAllyAndEnemyType = BonusDamageAllyAndEnemyType::ManyLivingTargets;
    BonusDamageCustomNameEffectType bonusDamageCustomEffect = BonusDamageCustomNameEffectType::ClassName;
    // Read only when the Self or Target selector in use is CustomName; bonusDamageCustomEffect
    // says which name it is matched against.
    std::string bonusDamageCustomEffectName = "Fire Element";
    // Percentage points for each counted effect or combatant.
    float bonusDamagePoint = 10.0f;
    // The target's stat that the hit changes, as opposed to useSelfStatType, the attacker's stat
    // it is worked out from.
    StatType modifyStatType = StatType::hp;
    StatModifyType statModifyerType = StatModifyType::Fixed;

    void PlaySequence() override;
    // The damage before the miss and critical rolls, 0 or more.
    float CalculateBasePoint(BaseCharacter* targetChar) const;
    // May be negative, for instance with a negative bonusDamagePoint; CalculateBasePoint holds the
    // final amount at 0 or more.
    float GetBonusDamage(BaseCharacter* target) const;

    // Counting helpers; effects put on by passive behaviours never count.
    static int GetTargetEffectCount(const BaseCharacter* target, EffectType effectType);
    static int GetTargetEffectCount(const BaseCharacter* target, EffectDetailType effectDetailType);
    template <typename T>
    static int GetTargetEffectCount(const BaseCharacter* target);
    // Needs an owner that is in a battle, otherwise the count is 0.
    int GetTargetAliveCount(const BaseCharacter* target, bool isAlly) const;
    int GetTargetCustomEffectCount(const BaseCharacter* target) const;

    void ReadFields(FieldReader& reader) override;
    const char* KindName() const override { return "DamageBehaviourSequenceData"; }

  private:
    void HitTarget(BaseCharacter* target);
    // Takes the amount before defence and returns it scaled for the gap in elemental points.
    float ElementAdjusted(float b, const BaseCharacter* target) const;
    float SelfCount() const;
    float TargetCount(const BaseCharacter* target) const;
};

// As with the behaviour enums, each list has to match its enum above.
RAVENMARK_ENUM_NAMES(DamageBehaviourSequenceData::BonusDamageType, None, Self, Target, Allys, Enemys);
RAVENMARK_ENUM_NAMES(DamageBehaviourSequenceData::BonusDamageSelfType, BuffCount, DebuffCount,
                     IcicleShieldCount, DamageCount, RecoveryCount, CustomName);
RAVENMARK_ENUM_NAMES(DamageBehaviourSequenceData::BonusDamageTargetType, BuffCount, DebuffCount, BurnCount,
                     PoisionCount, ElectricShockCount, BleedingCount, DamageCount, RecoveryCount, CustomName);
RAVENMARK_ENUM_NAMES(DamageBehaviourSequenceData::BonusDamageAllyAndEnemyType, ManyLivingTargets,
                     SmallerLivingTargets);
RAVENMARK_ENUM_NAMES(DamageBehaviourSequenceData::BonusDamageCustomNameEffectType, ClassName, BuffEffectName,
                     DebuffEffectName);

}  // namespace ravenmark
