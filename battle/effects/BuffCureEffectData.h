/*
 * Declares the cure's settings: cureType picks how debuffs are removed, and three integers give
 * the amounts. All four are passed on together whichever way is chosen.
 */
#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Cure: acts once on the target's removable debuffs and is gone.
class BuffCureEffectData : public EffectKind<BuffCureEffectData> {
  public:
    // Three ways, each in an All and a Random form: even values are All, odd ones Random. The
    // numbers are cast to another enum, so do not reorder them.
    enum class CureType : int32_t {
        PerfectRemoveAll = 0,
        PerfectRemoveRandom = 1,
        TurnRemoveAll = 2,
        TurnRemoveRandom = 3,
        CountRemoveAll = 4,
        CountRemoveRandom = 5,
    };

    CureType cureType = CureType::PerfectRemoveAll;
    int32_t removeRandomDebuffCount = 2;
    int32_t removeTurn = 2;
    int32_t removeCount = 3;

    BuffCureEffectData();
    void IndependentEffect() override;
    void ReadFields(FieldReader& reader) override;
    const char* KindName() const override { return "BuffCureEffectData"; }
};

RAVENMARK_ENUM_NAMES(BuffCureEffectData::CureType, PerfectRemoveAll, PerfectRemoveRandom, TurnRemoveAll,
                     TurnRemoveRandom, CountRemoveAll, CountRemoveRandom);

}  // namespace ravenmark
