/*
 * Hands a status effect to the hit targets from a coroutine run on the owner. The step holds one
 * template, and OfferTo copies it for the target, fills in who caused it and leaves acceptance to
 * the target.
 */
#include "battle/behaviours/StatEffectBehaviourSequenceData.h"

#include "battle/BaseCharacter.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseBehaviourSequenceData, StatEffectBehaviourSequenceData> registrar(
    "StatEffectBehaviourSequenceData");
}

StatEffectBehaviourSequenceData::StatEffectBehaviourSequenceData()
    : statEffectData(std::make_shared<BaseEffectData>()) {}

void StatEffectBehaviourSequenceData::CopyNested() {
    // A behaviour's private copy owns its own template.
    if (statEffectData) statEffectData = statEffectData->DeepCopy();
}

void StatEffectBehaviourSequenceData::OfferTo(BaseCharacter* target) const {
    if (!target || !statEffectData) return;
    // A combatant hit twice is offered two separate copies.
    std::shared_ptr<BaseEffectData> copy = statEffectData->DeepCopy();
    // Both owners are set before the offer: the amount is read from the owner's stats, and the
    // turn-end countdown compares ownerCharacter with the target to decide on an extra turn.
    copy->ownerCharacter = Owner();
    copy->ownerBehaviour = ownerBehaviour;
    target->OnAddStatEffect(copy);
}

void StatEffectBehaviourSequenceData::PlaySequence() {
    if (!BeginPlay()) return;
    BaseCharacter* owner = Owner();
    if (!owner) return;
    owner->StartCoroutine(WalkTargets([this](BaseCharacter* target) { OfferTo(target); }));
}

void StatEffectBehaviourSequenceData::ReadFields(FieldReader& r) {
    BaseBehaviourSequenceData::ReadFields(r);
    r.Read("statEffectData", statEffectData, DefaultKind("BaseEffectData"));
}

}  // namespace ravenmark
