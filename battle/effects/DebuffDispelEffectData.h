#pragma once
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

// Dispel: acts once on the target's removable buffs and is gone.
class DebuffDispelEffectData : public EffectKind<DebuffDispelEffectData> {
  public:
    enum class DespelType : int32_t {
        PerfectRemoveAll = 0,
        PerfectRemoveRandom = 1,
        TurnRemoveAll = 2,
        TurnRemoveRandom = 3,
        CountRemoveAll = 4,
        CountRemoveRandom = 5,
    };

    DespelType dispelType = DespelType::PerfectRemoveAll;
    // Despite its name it counts the target's buffs.
    int32_t removeDebuffRandomCount = 2;
    int32_t removeTurn = 2;
    int32_t removeCount = 3;

    DebuffDispelEffectData();
    void IndependentEffect() override;
    void ReadFields(FieldReader& reader) override;
    const char* KindName() const override { return "DebuffDispelEffectData"; }
};

RAVENMARK_ENUM_NAMES(DebuffDispelEffectData::DespelType, PerfectRemoveAll, PerfectRemoveRandom, TurnRemoveAll,
                     TurnRemoveRandom, CountRemoveAll, CountRemoveRandom);

}  // namespace ravenmark
