/*
 * Plays one clip for each combatant the target walk reaches. PlaySequence starts the attack move,
 * settles the clip, then leaves the sounds to a WalkTargets routine on the owner.
 */
#include "battle/behaviours/SoundEffectBehaviourSequenceData.h"

#include "battle/BaseCharacter.h"
#include "foundation/presentation/SoundSystem.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseBehaviourSequenceData, SoundEffectBehaviourSequenceData> registrar(
    "SoundEffectBehaviourSequenceData");
}

void SoundEffectBehaviourSequenceData::PlaySequence() {
    if (!BeginPlay()) return;
    BaseCharacter* owner = Owner();
    if (!owner) return;
    if (playAttackAni) owner->Display().PlayForwardMoveAni(*owner);
    if (playBehaviourSound && effectSound.empty()) {
        // Kept for the later uses too.
        if (SoundSystem* sounds = SoundSystem::Inst()) effectSound = sounds->behaviourSound;
    }
    // The callback holds plain pointers to the step and its owner, so both must outlive the walk.
    // It ignores the target: three targets give the same sound three times.
    owner->StartCoroutine(WalkTargets(
        [this, owner](BaseCharacter*) { owner->Display().SoundPlayed(effectSound, soundVolume); }));
}

void SoundEffectBehaviourSequenceData::ReadFields(FieldReader& r) {
    BaseBehaviourSequenceData::ReadFields(r);
    r.Read("effectSound", effectSound);
    r.Read("soundVolume", soundVolume);
    r.Read("playAttackAni", playAttackAni);
    r.Read("playBehaviourSound", playBehaviourSound);
}

}  // namespace ravenmark
