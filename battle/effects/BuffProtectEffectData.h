#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Protect: hits are absorbed; by default it ends after five absorbed hits or two turns.
class BuffProtectEffectData : public EffectKind<BuffProtectEffectData> {
  public:
    BuffProtectEffectData();
    const char* KindName() const override { return "BuffProtectEffectData"; }
};

}  // namespace ravenmark
