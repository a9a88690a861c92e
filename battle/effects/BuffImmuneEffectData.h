#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Immune: debuffs are refused.
class BuffImmuneEffectData : public EffectKind<BuffImmuneEffectData> {
  public:
    BuffImmuneEffectData();
    const char* KindName() const override { return "BuffImmuneEffectData"; }
};

}  // namespace ravenmark
