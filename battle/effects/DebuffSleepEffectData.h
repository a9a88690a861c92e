#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Sleep: the target loses its turns while the effect lasts.
class DebuffSleepEffectData : public EffectKind<DebuffSleepEffectData> {
  public:
    DebuffSleepEffectData();
    void IndependentEffect() override;
    void ClearIndependentEffect() override;
    // The first hit that lands wakes the sleeper.
    void OnAwakeSleep();
    const char* KindName() const override { return "DebuffSleepEffectData"; }
};

}  // namespace ravenmark
