#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Unrecoverable HP: HP recovery is refused.
class DebuffUnrecoverableHPEffectData : public EffectKind<DebuffUnrecoverableHPEffectData> {
  public:
    DebuffUnrecoverableHPEffectData();
    const char* KindName() const override { return "DebuffUnrecoverableHPEffectData"; }
};

}  // namespace ravenmark
