#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Unrecoverable MP: MP recovery is refused.
class DebuffUnrecoverableMPEffectData : public EffectKind<DebuffUnrecoverableMPEffectData> {
  public:
    DebuffUnrecoverableMPEffectData();
    const char* KindName() const override { return "DebuffUnrecoverableMPEffectData"; }
};

}  // namespace ravenmark
