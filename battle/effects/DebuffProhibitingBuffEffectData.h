#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Prohibiting Buff: buffs are refused, except immediate recoveries.
class DebuffProhibitingBuffEffectData : public EffectKind<DebuffProhibitingBuffEffectData> {
  public:
    DebuffProhibitingBuffEffectData();
    const char* KindName() const override { return "DebuffProhibitingBuffEffectData"; }
};

}  // namespace ravenmark
