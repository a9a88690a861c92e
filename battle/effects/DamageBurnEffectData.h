#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Burn: 26 % of the owner's attack at every turn start of the holder.
class DamageBurnEffectData : public EffectKind<DamageBurnEffectData> {
  public:
    DamageBurnEffectData();
    const char* KindName() const override { return "DamageBurnEffectData"; }
};

}  // namespace ravenmark
