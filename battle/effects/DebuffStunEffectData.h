#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Stun: the target loses its turns while the effect lasts.
class DebuffStunEffectData : public EffectKind<DebuffStunEffectData> {
  public:
    DebuffStunEffectData();
    const char* KindName() const override { return "DebuffStunEffectData"; }
};

}  // namespace ravenmark
