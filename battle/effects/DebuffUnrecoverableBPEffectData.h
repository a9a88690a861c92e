#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Unrecoverable BP: gauge recovery is refused.
class DebuffUnrecoverableBPEffectData : public EffectKind<DebuffUnrecoverableBPEffectData> {
  public:
    DebuffUnrecoverableBPEffectData();
    const char* KindName() const override { return "DebuffUnrecoverableBPEffectData"; }
};

}  // namespace ravenmark
