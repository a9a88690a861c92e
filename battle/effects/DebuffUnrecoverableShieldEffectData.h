#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Unrecoverable Shield: healing above the maximum HP is not turned into shield.
class DebuffUnrecoverableShieldEffectData : public EffectKind<DebuffUnrecoverableShieldEffectData> {
  public:
    DebuffUnrecoverableShieldEffectData();
    const char* KindName() const override { return "DebuffUnrecoverableShieldEffectData"; }
};

}  // namespace ravenmark
