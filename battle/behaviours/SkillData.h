#pragma once
#include <memory>

#include "battle/behaviours/BaseBehaviour.h"

namespace ravenmark {

// A skill asset: exactly one behaviour. Content keeps one per file,
// `{"skillData": {"$type": "BaseSkill", ...}}`.
struct SkillData {
    std::shared_ptr<BaseBehaviour> skillData;

    SkillData DeepCopy() const { return SkillData{skillData ? skillData->DeepCopy() : nullptr}; }
};

}  // namespace ravenmark
