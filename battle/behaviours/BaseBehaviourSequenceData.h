#pragma once
#include <memory>

#include "data/json/FieldReader.h"
#include "platform/Routine.h"

namespace ravenmark {

class BaseBehaviour;
class BaseCharacter;

// One timed step of a behaviour: played when a loop reaches its delay, it acts
// on every combatant of the behaviour's hit list in turn.
class BaseBehaviourSequenceData {
  public:
    virtual ~BaseBehaviourSequenceData() = default;

    BaseBehaviour* ownerBehaviour = nullptr;
    float delayTime = 0.0f;
    bool ignoreLoop = false;
    bool isLooped = false;
    bool ignoreSequenceDelay = false;

    virtual void SetBehaviour(BaseBehaviour* behaviour) { ownerBehaviour = behaviour; }
    virtual void InitSequence() { isLooped = false; }
    virtual void PlaySequence() = 0;

    virtual std::shared_ptr<BaseBehaviourSequenceData> DeepCopy() const = 0;
    // Content names a step's kind ("DamageBehaviourSequenceData") in "$type".
    static constexpr const char* kRecordFamily = "BaseBehaviourSequenceData";
    virtual void ReadFields(FieldReader& reader);
    virtual const char* KindName() const = 0;

  protected:
    // The common start of every kind: false when an ignore-loop step already
    // played in this use.
    bool BeginPlay();
    // Acts on entry i of the hit list for i = 0, 1, ... while i is below the
    // list's current length (re-read each time, so a reshuffle by a later loop
    // is seen), waiting the behaviour's sequence delay between entries.
    Routine WalkTargets(std::function<void(BaseCharacter*)> act);
    BaseCharacter* Owner() const;
};

// Concrete kinds derive from this to get their copy for free.
template <typename Derived, typename Base = BaseBehaviourSequenceData>
class SequenceKind : public Base {
  public:
    std::shared_ptr<BaseBehaviourSequenceData> DeepCopy() const override {
        auto copy = std::make_shared<Derived>(static_cast<const Derived&>(*this));
        copy->CopyNested();
        return copy;
    }
    // Kinds that hold nested records (an effect template) copy them here.
    virtual void CopyNested() {}
};

}  // namespace ravenmark
