#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Vampiric: the holder recovers a share of the damage its hits deal.
class BuffVampiricBloodEffectData : public EffectKind<BuffVampiricBloodEffectData> {
  public:
    BuffVampiricBloodEffectData();
    const char* KindName() const override { return "BuffVampiricBloodEffectData"; }
};

}  // namespace ravenmark
