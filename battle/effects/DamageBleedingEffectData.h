#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Bleeding: every hit on the holder costs it 1 % of its maximum HP.
class DamageBleedingEffectData : public EffectKind<DamageBleedingEffectData> {
  public:
    DamageBleedingEffectData();
    const char* KindName() const override { return "DamageBleedingEffectData"; }
};

}  // namespace ravenmark
