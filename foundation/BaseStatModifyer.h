#pragma once
#include <memory>

#include "foundation/Enums.h"

namespace ravenmark {

// One modifier of a stat. Owned by whoever made it (an equipment or relic
// definition, a status effect); a stat holds it by shared reference and
// removes it by identity.
struct BaseStatModifyer {
    StatModifyType statModifyType = StatModifyType::Fixed;
    StatType statType = StatType::maxHp;
    float amount = 0.0f;  // percent for FixedRate and Rate

    BaseStatModifyer() = default;
    BaseStatModifyer(StatModifyType type, StatType stat, float point)
        : statModifyType(type), statType(stat), amount(point) {}

    std::shared_ptr<BaseStatModifyer> DeepCopy() const { return std::make_shared<BaseStatModifyer>(*this); }
};

using ModifierRef = std::shared_ptr<BaseStatModifyer>;

}  // namespace ravenmark
