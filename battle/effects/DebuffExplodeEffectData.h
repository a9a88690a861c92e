#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Explode: deals the remaining turns of one damage-over-time kind on the
// target at once and ends those effects.
class DebuffExplodeEffectData : public EffectKind<DebuffExplodeEffectData> {
  public:
    enum class ExplodeType : int32_t { Burn = 0, Poisoning = 1, ElectricShock = 2, Bleeding = 3 };

    ExplodeType explodeType = ExplodeType::Burn;

    DebuffExplodeEffectData();
    void IndependentEffect() override;
    void ReadFields(FieldReader& reader) override;
    const char* KindName() const override { return "DebuffExplodeEffectData"; }
};

RAVENMARK_ENUM_NAMES(DebuffExplodeEffectData::ExplodeType, Burn, Poisoning, ElectricShock, Bleeding);

}  // namespace ravenmark
