#pragma once
#include <memory>

#include "battle/behaviours/BaseBehaviourSequenceData.h"

namespace ravenmark {

class BaseEffectData;

// Offers every combatant of the hit list a fresh copy of one status effect.
class StatEffectBehaviourSequenceData final : public SequenceKind<StatEffectBehaviourSequenceData> {
  public:
    StatEffectBehaviourSequenceData();

    // The template; it is never applied itself.
    std::shared_ptr<BaseEffectData> statEffectData;

    void PlaySequence() override;
    void CopyNested() override;
    void ReadFields(FieldReader& reader) override;
    const char* KindName() const override { return "StatEffectBehaviourSequenceData"; }

  private:
    void OfferTo(BaseCharacter* target) const;
};

}  // namespace ravenmark
