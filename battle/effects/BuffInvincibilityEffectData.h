#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Invincibility: hits, effect damage and debuffs are refused.
class BuffInvincibilityEffectData : public EffectKind<BuffInvincibilityEffectData> {
  public:
    BuffInvincibilityEffectData();
    const char* KindName() const override { return "BuffInvincibilityEffectData"; }
};

}  // namespace ravenmark
