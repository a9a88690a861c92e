#pragma once
#include "battle/behaviours/BaseBehaviour.h"

namespace ravenmark {

// A skill of a combatant's own list, paid with mp or hp.
class BaseSkill : public BaseBehaviour {
  public:
    // A newly made skill is a plain attack on one living enemy at no cost;
    // its two default steps (an explosion at the target and a 100 % attack
    // hit at 0.3 s) are made when their kinds are known.
    BaseSkill();

    std::string GetBehaviourCostText() const override;
    ResultData CanUseBehaviour() const override;
    void UseCost() override;
    int32_t GetUseCost() const;

    std::shared_ptr<BaseBehaviour> DeepCopy() const override { return std::make_shared<BaseSkill>(*this); }
    const char* KindName() const override { return "BaseSkill"; }
};

}  // namespace ravenmark
