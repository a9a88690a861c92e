#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Resurrection: the only effect a fallen combatant accepts; revives it with
// shares of its maximum HP, MP and gauge.
class BuffResurrectionEffectData : public EffectKind<BuffResurrectionEffectData> {
  public:
    float recoveryHP = 40.0f;
    float recoveryMP = 40.0f;
    float recoveryBP = 40.0f;

    BuffResurrectionEffectData();
    void IndependentEffect() override;
    void ReadFields(FieldReader& reader) override;
    const char* KindName() const override { return "BuffResurrectionEffectData"; }
};

}  // namespace ravenmark
