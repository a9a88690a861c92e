#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Critical Damage Reduction: a critical hit on the holder deals a quarter.
class BuffCriticalDamageReductionEffectData : public EffectKind<BuffCriticalDamageReductionEffectData> {
  public:
    BuffCriticalDamageReductionEffectData();
    const char* KindName() const override { return "BuffCriticalDamageReductionEffectData"; }
};

}  // namespace ravenmark
