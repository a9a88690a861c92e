#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Provocation: the target may only use its basic skill, on one of its provokers.
class DebuffProvocationEffectData : public EffectKind<DebuffProvocationEffectData> {
  public:
    DebuffProvocationEffectData();
    void IndependentEffect() override;
    void ClearIndependentEffect() override;
    // Ends the provocation when its provoker dies.
    void OnRemoveApplyedEffect();
    const char* KindName() const override { return "DebuffProvocationEffectData"; }
};

}  // namespace ravenmark
