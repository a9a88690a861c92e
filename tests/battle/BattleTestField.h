#pragma once
// The shared battle fixture with what the controller's and the behaviours'
// tests add: speed, grade and element of a combatant, and skills.
#include <memory>

#include "battle/behaviours/BaseSkill.h"
#include "tests/support/BattleFixture.h"

namespace ravenmark::testing {

struct BattleTestField : BattleFixture {
    // A combatant with the given side, slot and speed, full HP 100 and MP 50.
    BaseCharacter* Add(bool ally, int slot, float speed = 1.0f, GradeType grade = GradeType::B,
                       ElementType element = ElementType::FIRE) {
        BaseCharacter* c = BattleFixture::Add(ally, slot, {{StatType::speed, speed}});
        records.back()->gradeType = grade;
        records.back()->elementType = element;
        return c;
    }

    // A skill on `owner`, already owned, appended to its list.
    std::shared_ptr<BaseSkill> GiveSkill(BaseCharacter* owner) {
        auto skill = std::make_shared<BaseSkill>();
        skill->behaviourSequenceDatas.clear();
        owner->skills.push_back(SkillData{skill});
        skill->SetOwner(owner);
        return skill;
    }
};

}  // namespace ravenmark::testing
