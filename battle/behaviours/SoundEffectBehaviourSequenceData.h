#pragma once
#include <string>

#include "battle/behaviours/BaseBehaviourSequenceData.h"

namespace ravenmark {

// A sound for every combatant of the hit list, with the owner's attack move.
class SoundEffectBehaviourSequenceData final : public SequenceKind<SoundEffectBehaviourSequenceData> {
  public:
    std::string effectSound;  // empty: none
    float soundVolume = 0.6f;
    bool playAttackAni = true;
    bool playBehaviourSound = true;

    void PlaySequence() override;
    void ReadFields(FieldReader& reader) override;
    const char* KindName() const override { return "SoundEffectBehaviourSequenceData"; }
};

}  // namespace ravenmark
