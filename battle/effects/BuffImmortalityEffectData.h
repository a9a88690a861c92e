#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Immortality: a loss that would end the holder leaves it at 1 HP.
class BuffImmortalityEffectData : public EffectKind<BuffImmortalityEffectData> {
  public:
    BuffImmortalityEffectData();
    const char* KindName() const override { return "BuffImmortalityEffectData"; }
};

}  // namespace ravenmark
