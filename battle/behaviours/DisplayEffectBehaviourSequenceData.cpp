// The display step's fields, its visuals and the points it shows them at. The
// five displays themselves are in DisplayEffectRoutines.cpp.
#include "battle/behaviours/DisplayEffectBehaviourSequenceData.h"

#include <cmath>

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "foundation/presentation/ObjectPool.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {
// The name is spelled a second time in KindName() in the header, so a rename has to change both.
const KindRegistrar<BaseBehaviourSequenceData, DisplayEffectBehaviourSequenceData> registrar(
    "DisplayEffectBehaviourSequenceData");

// The combatant's facing: enemies are mirrored by a negative horizontal scale.
float FacingOf(const BaseCharacter& character) {
    // A scale of exactly zero counts as unmirrored, so the result is 1 or -1 and can be used
    // directly as a factor.
    return character.transform().localScale.x < 0.0f ? -1.0f : 1.0f;
}

// A missing anchor gives the world origin instead of failing, so a battle view without its centre
// objects still yields a usable point.
Vector3 CentreOf(const GameObject* anchor) {
    return anchor ? anchor->transform().position() : Vector3{};
}
}  // namespace

void DisplayEffectBehaviourSequenceData::ReadFields(FieldReader& r) {
    BaseBehaviourSequenceData::ReadFields(r);
    r.Read("displayEffectType", displayEffectType);
    r.Read("bulletDuration", bulletDuration);
    r.Read("effectObj", effectObj);
    r.Read("effectSound", effectSound);
    r.Read("soundVolume", soundVolume);
    r.Read("effectActivePosition", effectActivePosition);
    r.Read("effectActivePositionDetailType", effectActivePositionDetailType);
    r.Read("effectActivePositionCenterType", effectActivePositionCenterType);
    r.Read("activeCenterRandomPositionScaleType", activeCenterRandomPositionScaleType);
    r.Read("explosionObj", explosionObj);
    r.Read("explosionSound", explosionSound);
    r.Read("explosionSoundVolume", explosionSoundVolume);
    r.Read("effectEndPosition", effectEndPosition);
    r.Read("effectEndPositionDetailType", effectEndPositionDetailType);
    r.Read("effectEndPositionCenterType", effectEndPositionCenterType);
    r.Read("endCenterRandomPositionScaleType", endCenterRandomPositionScaleType);
    r.Read("parabolicHeight", parabolicHeight);
    r.Read("parabolicMoveType", parabolicMoveType);
    r.Read("randomParabolicHeight", randomParabolicHeight);
    // This value is also changed at run time, so the content only chooses the sign that the first
    // UpDownRepeat arc alternates from.
    r.Read("upDownRepeatStartAmount", upDownRepeatStartAmount);
    r.Read("chainBulletMovementDuration", chainBulletMovementDuration);
    r.Read("chainMovementDuration", chainMovementDuration);
    r.Read("chainType", chainType);
    r.Read("beamDelay", beamDelay);
    r.Read("beamStartObj", beamStartObj);
    r.Read("beamStartSound", beamStartSound);
    r.Read("beamStartSoundVolume", beamStartSoundVolume);
    r.Read("beamEndObj", beamEndObj);
    r.Read("autoInactiveTime", autoInactiveTime);
    r.Read("playAttackAni", playAttackAni);
    r.Read("playBehaviourSound", playBehaviourSound);
    r.Read("autoChangeEffectForward", autoChangeEffectForward);
    r.Read("autoChangeEffectForwardType", autoChangeEffectForwardType);
    r.Read("isBackLayer", isBackLayer);
}

// Settles the attack move and the sound first, then hands the display to the one routine that fits
// the type. The routine receives a shared pointer to the behaviour by value, which keeps the
// behaviour alive while the display runs. That pointer is null when no shared pointer owns the
// behaviour, and then neither the move nor the display starts.
void DisplayEffectBehaviourSequenceData::PlaySequence() {
    if (!BeginPlay()) return;
    std::shared_ptr<BaseBehaviour> behaviour =
        ownerBehaviour ? ownerBehaviour->weak_from_this().lock() : nullptr;
    if (!behaviour || !behaviour->owner) return;
    if (playAttackAni) behaviour->owner->Display().PlayForwardMoveAni(*behaviour->owner);
    // A sound named in the content wins over the common one. Without a sound system the field
    // stays empty, so the next use tries again.
    if (playBehaviourSound && effectSound.empty() && SoundSystem::Inst()) {
        // Kept: the common sound stays this step's sound from now on.
        effectSound = SoundSystem::Inst()->behaviourSound;
    }
    // A value outside the five types starts no routine, though the attack move above has already
    // been played.
    switch (displayEffectType) {
        case DisplayEffectType::Explosion:
            StartOnOwner(PlayExplosion(behaviour));
            break;
        case DisplayEffectType::Bullet:
            StartOnOwner(PlayBulletMovement(behaviour));
            break;
        case DisplayEffectType::Parabolic:
            StartOnOwner(PlayParabolicEffect(behaviour));
            break;
        case DisplayEffectType::Chain:
            StartOnOwner(PlayChainMovement(behaviour));
            break;
        case DisplayEffectType::Beam:
            StartOnOwner(PlayBeamStartEffect(behaviour));
            break;
    }
}

// The routine runs on the owner, not on the step; without an owner it is dropped and nothing is
// shown.
void DisplayEffectBehaviourSequenceData::StartOnOwner(Routine routine) {
    if (BaseCharacter* owner = Owner()) owner->StartCoroutine(std::move(routine));
}

// The result can be null, so callers must check it before using it; HideAfter and MoveTo accept a
// null visual.
GameObject* DisplayEffectBehaviourSequenceData::GetInstanceObj(const std::string& originalObj) {
    BaseCharacter* owner = Owner();
    return owner ? owner->Display().StepVisual(*this, originalObj) : nullptr;
}

bool DisplayEffectBehaviourSequenceData::OnFrontLayer() const {
    // In manual play the acting combatants are drawn on a front layer.
    BaseCharacter* owner = Owner();
    return owner && owner->curBattleMode && !owner->curBattleMode->AutoBattle();
}

float DisplayEffectBehaviourSequenceData::OwnerFacing() const {
    BaseCharacter* owner = Owner();
    return owner ? FacingOf(*owner) : 1.0f;
}

// Self, Target and TargetsCenter take the point from the combatants and use only `anchor`. Center
// ignores `anchor` and uses `centerType` and `spread` instead. Whatever cannot be resolved, such
// as a missing owner or target, gives the world origin.
Vector3 DisplayEffectBehaviourSequenceData::GetTargetPosition(EffectActivePositionType position,
                                                              EffectInstancePositionType anchor,
                                                              EffectPositionCenterType centerType,
                                                              CenterRandomPositionScaleType spread) const {
    const BaseBehaviour* behaviour = ownerBehaviour;
    BaseCharacter* owner = Owner();
    if (!behaviour || !owner) return {};
    switch (position) {
        case EffectActivePositionType::Self:
            return owner->GetEffectPosition(anchor);
        case EffectActivePositionType::Target:
            return behaviour->targetedCharacter ? behaviour->targetedCharacter->GetEffectPosition(anchor)
                                                : Vector3{};
        case EffectActivePositionType::TargetsCenter: {
            const auto& hits = behaviour->targetingCharacters;
            // Guards the division below. The centre is the plain average of the hit points: (2, 0)
            // and (4, 1) sum to (6, 1) and give (3, 0.5). A combatant listed twice weighs twice.
            if (hits.empty()) return {};
            Vector3 sum;
            for (BaseCharacter* hit : hits)
                sum = sum + hit->GetEffectPosition(anchor);
            return sum * (1.0f / static_cast<float>(hits.size()));
        }
        case EffectActivePositionType::Center:
            break;
        default:
            return {};
    }
    // Without a battle, or with the centre type None, the centre stays at the origin, and the
    // spread below is still added to it.
    const BattleModeView* battle = owner->curBattleMode;
    Vector3 centre;
    if (battle) {
        // The two Auto types are relative to the owner's side, so AutoEnemy gives the ally centre
        // when an enemy acts. LeftCenter and RightCenter are fixed to the ally and enemy centres
        // whoever acts.
        switch (centerType) {
            case EffectPositionCenterType::AutoAlly:
                centre = CentreOf(owner->isAlly ? battle->allyCenterTrans : battle->enemyCenterTrans);
                break;
            case EffectPositionCenterType::AutoEnemy:
                centre = CentreOf(owner->isAlly ? battle->enemyCenterTrans : battle->allyCenterTrans);
                break;
            case EffectPositionCenterType::LeftCenter:
                centre = CentreOf(battle->allyCenterTrans);
                break;
            case EffectPositionCenterType::RightCenter:
                centre = CentreOf(battle->enemyCenterTrans);
                break;
            case EffectPositionCenterType::Center:
                centre = CentreOf(battle->centerTrans);
                break;
            default:
                break;
        }
    }
    // The spread reaches further up than down, so visuals stay off the floor.
    float spreadX = 0.0f, below = 0.0f, above = 0.0f;
    // The downward reach is three quarters of the upward one: Big allows y from -0.6 to 0.8, which
    // puts the average point 0.1 above the centre. None returns before any random number is drawn.
    switch (spread) {
        case CenterRandomPositionScaleType::Big:
            spreadX = 0.8f, below = 0.6f, above = 0.8f;
            break;
        case CenterRandomPositionScaleType::Middle:
            spreadX = 0.5f, below = 0.375f, above = 0.5f;
            break;
        case CenterRandomPositionScaleType::Small:
            spreadX = 0.2f, below = 0.15f, above = 0.2f;
            break;
        default:
            return centre;
    }
    // The offset is drawn anew on each call, x before y. A display that needs the same point
    // twice, say for a flight and its burst, must keep the first result.
    RandomSource& random = BattleRandomOf(Owner()).presentation();
    const float x = random.Range(-spreadX, spreadX);
    const float y = random.Range(-below, above);
    return centre + Vector3{x, y, 0.0f};
}

// Resolved at the moment of the call, so it follows combatants that have moved since the step
// began.
Vector3 DisplayEffectBehaviourSequenceData::StartPosition() const {
    return GetTargetPosition(effectActivePosition, effectActivePositionDetailType,
                             effectActivePositionCenterType, activeCenterRandomPositionScaleType);
}

Vector3 DisplayEffectBehaviourSequenceData::EndPosition() const {
    return GetTargetPosition(effectEndPosition, effectEndPositionDetailType, effectEndPositionCenterType,
                             endCenterRandomPositionScaleType);
}

// The factor turns radians into degrees. The result lies between -180 and 180, with 0 pointing
// right: (0, 1) gives 90 and (-1, 0) gives 180. Depth is ignored.
float DisplayEffectBehaviourSequenceData::LookAt2D(Vector3 forward) {
    return std::atan2(forward.y, forward.x) * 57.29578f;
}

// The step's own ignoreSequenceDelay overrides the behaviour's delay. A delay of exactly zero
// means no wait between targets.
bool DisplayEffectBehaviourSequenceData::HasTargetSpacing(const BaseBehaviour& behaviour) const {
    return !ignoreSequenceDelay && behaviour.sequenceDelayTime != 0.0f;
}

void DisplayEffectBehaviourSequenceData::PlaySound(const std::string& clip, float volume) const {
    if (BaseCharacter* owner = Owner()) owner->Display().SoundPlayed(clip, volume);
}

// Only schedules the hiding and returns. A negative time, which a caller's subtraction may
// produce, counts as zero; without a pool the visual is left as it is.
void DisplayEffectBehaviourSequenceData::HideAfter(GameObject* visual, float seconds) const {
    if (!visual) return;
    if (ObjectPool* pool = ObjectPool::Inst()) pool->InvokeAutoInactive(visual, std::max(seconds, 0.0f));
}

// Starts the movement without waiting for it, so a routine that acts on arrival must wait the same
// duration itself. A duration of zero or less places the visual at the goal at once and starts no
// tween.
void DisplayEffectBehaviourSequenceData::MoveTo(GameObject* visual, Vector3 goal, float duration) const {
    if (!visual) return;
    if (duration <= 0.0f) {
        visual->transform().SetPosition(goal);
        return;
    }
    Engine::Current().tweens().Move(visual, goal, duration);
}

}  // namespace ravenmark
