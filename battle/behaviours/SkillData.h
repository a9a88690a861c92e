#pragma once
#include <memory>

#include "battle/behaviours/BaseBehaviour.h"

namespace ravenmark {

// A skill asset: exactly one behaviour. Content keeps one per file,
// `{"skillData": {"$type": "BaseSkill", ...}}`.
struct SkillData {
    std::shared_ptr<BaseBehaviour> skillData;

    SkillData DeepCopy() const { return SkillData{skillData ? skillData->DeepCopy() : nullptr}; }

    static constexpr const char* kRecordName = "SkillData";
    void ReadFields(FieldReader& r) { r.Read("skillData", skillData, Required() | DefaultKind("BaseSkill")); }
};

}  // namespace ravenmark
