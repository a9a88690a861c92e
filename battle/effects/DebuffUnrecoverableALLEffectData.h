#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Unrecoverable: every recovery is refused.
class DebuffUnrecoverableALLEffectData : public EffectKind<DebuffUnrecoverableALLEffectData> {
  public:
    DebuffUnrecoverableALLEffectData();
    const char* KindName() const override { return "DebuffUnrecoverableALLEffectData"; }
};

}  // namespace ravenmark
