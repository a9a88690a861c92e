#pragma once
#include "foundation/Enums.h"

namespace ravenmark {

class BaseCharacter;
class BaseBehaviour;
class BaseEffectData;

// One hit, made by a damage step for one target. The damage is 0 or negative.
struct DamageData {
    BaseCharacter* owner = nullptr;
    BaseBehaviour* ownerBehaviour = nullptr;
    BaseCharacter* target = nullptr;
    bool ignoreDodge = false;
    bool ignoreDamageReduction = false;
    bool ignoreDefence = false;
    bool ignoreBlock = false;
    bool ignoreProtect = false;
    bool ignoreInvincibility = false;
    bool ignoreIcicleShield = false;
    bool isMiss = false;
    bool isCritical = false;
    float damage = 0.0f;
    StatType modifyStatType = StatType::hp;
    StatModifyType statModifyerType = StatModifyType::Fixed;
};

// One effect damage (negative) or recovery (positive).
struct EffectAmountData {
    BaseCharacter* owner = nullptr;
    BaseBehaviour* ownerBehaviour = nullptr;
    BaseEffectData* ownerEffectData = nullptr;
    BaseCharacter* target = nullptr;
    bool ignoreInvincibility = false;
    bool ignoreIgnoreEffectDamage = false;
    bool ignoreUnrecovery = false;
    float amount = 0.0f;
    StatType modifyStatType = StatType::hp;
    StatModifyType statModifyerType = StatModifyType::Fixed;
};

}  // namespace ravenmark
