#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Electric Shock: 20 % of the owner's attack every time the holder is hit.
class DamageElectricShockEffectData : public EffectKind<DamageElectricShockEffectData> {
  public:
    DamageElectricShockEffectData();
    const char* KindName() const override { return "DamageElectricShockEffectData"; }
};

}  // namespace ravenmark
