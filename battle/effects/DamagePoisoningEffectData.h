#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Poisoning: 5 % of the holder's maximum HP at every turn start.
class DamagePoisoningEffectData : public EffectKind<DamagePoisoningEffectData> {
  public:
    DamagePoisoningEffectData();
    const char* KindName() const override { return "DamagePoisoningEffectData"; }
};

}  // namespace ravenmark
