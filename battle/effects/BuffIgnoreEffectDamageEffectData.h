#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Ignore Effect Damage: effect damage to the holder's HP and shield is refused.
class BuffIgnoreEffectDamageEffectData : public EffectKind<BuffIgnoreEffectDamageEffectData> {
  public:
    BuffIgnoreEffectDamageEffectData();
    const char* KindName() const override { return "BuffIgnoreEffectDamageEffectData"; }
};

}  // namespace ravenmark
