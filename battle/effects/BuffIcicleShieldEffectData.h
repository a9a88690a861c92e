#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Icicle Shield: whoever hits the holder may take counter-damage, computed
// once when the shield is put on.
class BuffIcicleShieldEffectData : public EffectKind<BuffIcicleShieldEffectData> {
  public:
    float icicleChance = 60.0f;
    float calculateIcicleDamage = 0.0f;

    BuffIcicleShieldEffectData();
    void IndependentEffect() override;
    void ReadFields(FieldReader& reader) override;
    const char* KindName() const override { return "BuffIcicleShieldEffectData"; }
};

}  // namespace ravenmark
