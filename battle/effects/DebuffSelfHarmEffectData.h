#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Self harm: the target may only use its basic skill, on itself.
class DebuffSelfHarmEffectData : public EffectKind<DebuffSelfHarmEffectData> {
  public:
    DebuffSelfHarmEffectData();
    const char* KindName() const override { return "DebuffSelfHarmEffectData"; }
};

}  // namespace ravenmark
