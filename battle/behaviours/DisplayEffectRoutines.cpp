// The five displays of the display step. Each runs as a routine on the
// behaviour's owner and reads the hit list live, so a reshuffle by a later
// loop changes what a display still running visits.
#include <algorithm>
#include <cmath>

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "battle/behaviours/DisplayEffectBehaviourSequenceData.h"
#include "platform/Engine.h"
#include "platform/UiElements.h"

namespace ravenmark {
namespace {

// Plays the displays as coroutines that take a pooled visual, place it, book its return with
// HideAfter, play a sound and move it by tween or frame by frame. Bullets and arcs start a second
// routine for the burst, and a beam starts one for the beam itself, so several targets can be in
// progress at once. Loops that wait between targets test the hit list's size on each pass, because
// the list may change meanwhile; the chain works on a copy. Each routine holds the behaviour by
// shared pointer across its waits.
void Place(GameObject* visual, Vector3 position) {
    if (visual) visual->transform().SetPosition(position);
}

// Returns the goal itself once it is within one step, so it never overshoots: from 9.5 towards 10
// with step 1 gives 10, and from 0 towards -5 gives -1.
float MoveTowards(float current, float goal, float maxStep) {
    const float left = goal - current;
    return std::fabs(left) <= maxStep ? goal : current + std::copysign(maxStep, left);
}

// Depth is left out because a flying visual keeps its own z, which may differ from the target's.
float Distance2D(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Height of the arc above the straight line at x: h at the middle, 0 at both ends.
float ArcLift(float h, float x, float x0, float x1) {
    // With h 2 between 0 and 10, x 5 gives 2 * 5 * -5 / -25 = 2 and x 2 gives 1.28. Squaring d
    // makes it work for flights in either direction, but x0 and x1 must differ.
    const float d = x1 - x0;
    return h * (x - x0) * (x - x1) / (d * d * -0.25f);
}

}  // namespace

using DisplayStep = DisplayEffectBehaviourSequenceData;

// Target here means one visual for each entry of the hit list, not just the selected character;
// any other setting shows a single visual at the start point.
Routine DisplayStep::PlayExplosion(std::shared_ptr<BaseBehaviour> behaviour) {
    if (effectActivePosition != EffectActivePositionType::Target) {
        GameObject* visual = GetInstanceObj();
        Place(visual, StartPosition());
        HideAfter(visual, autoInactiveTime);
        PlaySound(effectSound, soundVolume);
        co_return;
    }
    for (size_t i = 0; i < behaviour->targetingCharacters.size(); ++i) {
        GameObject* visual = GetInstanceObj();
        Place(visual, behaviour->targetingCharacters[i]->GetEffectPosition(effectActivePositionDetailType));
        HideAfter(visual, autoInactiveTime);
        PlaySound(effectSound, soundVolume);
        // The wait follows the last entry too: with three targets and a spacing of 0.2, visuals
        // appear at 0, 0.2 and 0.4 and the routine ends at 0.6.
        if (HasTargetSpacing(*behaviour)) co_await WaitForSeconds(behaviour->sequenceDelayTime);
    }
}

// The wait counts from when this routine starts, not from the launch. The point is passed in
// already resolved, so the burst does not follow a target that moves during the flight.
Routine DisplayStep::PlayEndPositionExplosion(std::shared_ptr<BaseBehaviour> behaviour, Vector3 pos) {
    co_await WaitForSeconds(bulletDuration);
    GameObject* burst = GetInstanceObj(explosionObj);
    Place(burst, pos);
    HideAfter(burst, autoInactiveTime);
    PlaySound(explosionSound, explosionSoundVolume);
    (void)behaviour;  // held so the step outlives its burst
}

Routine DisplayStep::PlayBulletMovement(std::shared_ptr<BaseBehaviour> behaviour) {
    BaseCharacter* owner = behaviour->owner;
    if (effectEndPosition != EffectActivePositionType::Target) {
        // Resolved once and shared by the flight and its burst; a second EndPosition call could
        // draw another random offset and separate the two.
        const Vector3 end = EndPosition();
        GameObject* visual = GetInstanceObj();
        Place(visual, StartPosition());
        MoveTo(visual, end, bulletDuration);
        HideAfter(visual, bulletDuration);
        PlaySound(effectSound, soundVolume);
        StartOnOwner(PlayEndPositionExplosion(behaviour, end));
        co_return;
    }
    for (size_t i = 0; i < behaviour->targetingCharacters.size(); ++i) {
        // A bullet to a target always leaves from the owner, whatever the start field says.
        const Vector3 end = behaviour->targetingCharacters[i]->GetEffectPosition(effectEndPositionDetailType);
        GameObject* visual = GetInstanceObj();
        Place(visual, owner->GetEffectPosition(effectActivePositionDetailType));
        HideAfter(visual, bulletDuration);
        MoveTo(visual, end, bulletDuration);
        PlaySound(effectSound, soundVolume);
        if (HasTargetSpacing(*behaviour)) co_await WaitForSeconds(behaviour->sequenceDelayTime);
        // Started after the spacing wait, so the burst's own wait is added to it: with a flight of
        // 0.4 and a spacing of 0.2, a bullet launched at 0 arrives at 0.4 and its burst shows at
        // 0.6.
        StartOnOwner(PlayEndPositionExplosion(behaviour, end));
    }
}

// Same shape as the bullet display, but the flight is a routine of its own, since an arc is
// computed frame by frame and would otherwise hold up the next target.
Routine DisplayStep::PlayParabolicEffect(std::shared_ptr<BaseBehaviour> behaviour) {
    BaseCharacter* owner = behaviour->owner;
    // A projectile stays a little longer than its flight so it is seen landing.
    const float visibleFor = bulletDuration + 0.1f;
    if (effectEndPosition != EffectActivePositionType::Target) {
        const Vector3 start = StartPosition();
        const Vector3 end = EndPosition();
        GameObject* visual = GetInstanceObj();
        Place(visual, start);
        StartOnOwner(PlayParabolicMovement(behaviour, start, end, visual));
        HideAfter(visual, visibleFor);
        PlaySound(effectSound, soundVolume);
        StartOnOwner(PlayEndPositionExplosion(behaviour, end));
        co_return;
    }
    for (size_t i = 0; i < behaviour->targetingCharacters.size(); ++i) {
        const Vector3 start = owner->GetEffectPosition(effectActivePositionDetailType);
        const Vector3 end = behaviour->targetingCharacters[i]->GetEffectPosition(effectEndPositionDetailType);
        GameObject* visual = GetInstanceObj();
        HideAfter(visual, visibleFor);
        Place(visual, start);
        StartOnOwner(PlayParabolicMovement(behaviour, start, end, visual));
        PlaySound(effectSound, soundVolume);
        if (HasTargetSpacing(*behaviour)) co_await WaitForSeconds(behaviour->sequenceDelayTime);
        StartOnOwner(PlayEndPositionExplosion(behaviour, end));
    }
}

// Call it once per projectile: UpDownRepeat flips the stored sign and the random settings draw a
// number, so a second call may give a different height. A positive result arcs up, a negative one
// down.
float DisplayStep::ArcHeight() {
    float h = parabolicHeight;
    switch (parabolicMoveType) {
        case ParabolicMoveType::Up:
            break;
        case ParabolicMoveType::Down:
            h = -parabolicHeight;
            break;
        case ParabolicMoveType::Random:
            h = BattleRandomOf(Owner()).presentation().Value() < 0.5f ? parabolicHeight : -parabolicHeight;
            break;
        case ParabolicMoveType::UpDownRepeat:
            // Alternates across projectiles and across uses: the default -1 makes the first one arc up.
            upDownRepeatStartAmount = -upDownRepeatStartAmount;
            // With height 1 and the stored value at -1, successive projectiles get 1, -1, 1 and so
            // on.
            h = parabolicHeight * static_cast<float>(upDownRepeatStartAmount);
            break;
    }
    // Shrinks the height but leaves the direction chosen above: height -2 with a draw of 0.25
    // becomes -0.5.
    if (randomParabolicHeight) h *= BattleRandomOf(Owner()).presentation().Value();
    return h;
}

Routine DisplayStep::PlayParabolicMovement(std::shared_ptr<BaseBehaviour> behaviour, Vector3 startPos,
                                           Vector3 targetPos, GameObject* effect) {
    // Taken before the early exits, so the up and down alternation advances even when there is no
    // visual to move.
    const float h = ArcHeight();
    if (!effect) co_return;
    // Both branches below divide by the duration to get a speed, so an instant flight goes
    // straight to the target.
    if (bulletDuration <= 0.0f) {
        Place(effect, targetPos);
        co_return;
    }
    Transform& at = effect->transform();
    // ArcLift divides by the squared horizontal distance, so a purely vertical flight needs the
    // other branch.
    if (startPos.x != targetPos.x) {
        const float x0 = startPos.x, x1 = targetPos.x, d = x1 - x0;
        // Horizontal speed only: 4 units in 0.4 seconds gives 10 per second. It is kept positive
        // because MoveTowards works out the direction.
        const float speed = std::fabs(d / bulletDuration);
        // The hide booked by the caller ends the flight as well: once the visual goes inactive,
        // the loop stops steering it.
        while (effect->activeInHierarchy()) {
            const Vector3 here = at.position();
            const float x = MoveTowards(here.x, x1, speed * Engine::Current().time().deltaTime);
            const float line = startPos.y + (targetPos.y - startPos.y) * (x - x0) / d;
            const Vector3 next{x, line + ArcLift(h, x, x0, x1), here.z};
            // The tilt follows this frame's step, so it is computed from the old position before
            // the visual is moved.
            at.localRotation = LookAt2D(next - here);
            at.SetPosition(next);
            co_await NextFrame{};
            // Checked after the frame wait, so the visual is shown at its landing point for a
            // frame before the routine ends.
            if (Distance2D(next, targetPos) <= 0.01f) break;
        }
        co_return;
    }
    // Straight above or below the target: the same arc on a virtual horizontal
    // axis from 0 to 10, so the flight takes the same time and tilts the same way.
    constexpr float kVirtualLength = 10.0f;
    // A flight of 0.4 seconds covers the virtual axis at 25 per second.
    const float speed = kVirtualLength / bulletDuration;
    Vector3 virtualPoint{0.0f, startPos.y, 0.0f};
    const Vector3 virtualGoal{kVirtualLength, targetPos.y, 0.0f};
    while (effect->activeInHierarchy()) {
        const float x =
            MoveTowards(virtualPoint.x, kVirtualLength, speed * Engine::Current().time().deltaTime);
        // Progress is x / 10. From y 0 to y 4 with an arc of 1, the middle of the flight at x 5 is
        // at 2 + 1 = 3.
        const float line = startPos.y + (targetPos.y - startPos.y) * x / kVirtualLength;
        const Vector3 next{x, line + ArcLift(h, x, 0.0f, kVirtualLength), 0.0f};
        at.localRotation = LookAt2D(next - virtualPoint);
        virtualPoint = next;
        // Only the height reaches the real visual; its own x and z stay as they are.
        at.SetPosition({at.position().x, next.y, at.position().z});
        co_await NextFrame{};
        // Measured on the virtual axis, because a high arc can carry the visual past the target's
        // height before the flight is over.
        if (Distance2D(virtualPoint, virtualGoal) <= 0.01f) break;
    }
    (void)behaviour;
}

// MoveInOrder sends one visual from entry to entry, while UnfoldAtOnce sends one visual to each
// entry at the same time. Unless the display starts at Target, an opening flight lasting
// chainBulletMovementDuration comes first.
Routine DisplayStep::PlayChainMovement(std::shared_ptr<BaseBehaviour> behaviour) {
    GameObject* visual = GetInstanceObj();
    Place(visual, StartPosition());
    PlaySound(effectSound, soundVolume);
    if (!visual) co_return;

    // Raising the count to at least 1 keeps the unsigned subtraction below from wrapping on an
    // empty list. Four entries at 0.1 per jump give 0.1 * 3 + 0.1 = 0.4 seconds.
    const size_t hits = behaviour->targetingCharacters.size();
    // One jump per entry after the first; a little extra so the last jump is seen.
    const float visibleFor = chainMovementDuration * static_cast<float>(std::max<size_t>(hits, 1) - 1) + 0.1f;
    switch (chainType) {
        case ChainType::MoveInOrder: {
            // A copy, because the selected target may be erased from it and the loop below waits
            // between entries while the live list may change.
            std::vector<BaseCharacter*> order = behaviour->targetingCharacters;
            if (effectActivePosition == EffectActivePositionType::Target) {
                HideAfter(visual, visibleFor);
            } else {
                if (BaseCharacter* selected = behaviour->targetedCharacter) {
                    MoveTo(visual, selected->GetEffectPosition(effectEndPositionDetailType),
                           chainBulletMovementDuration);
                    // The opening flight already goes to the selected target, so it is dropped
                    // from the jumps. Only its first occurrence goes; a target listed twice is
                    // visited again.
                    auto first = std::find(order.begin(), order.end(), selected);
                    if (first != order.end()) order.erase(first);
                }
                co_await WaitForSeconds(chainBulletMovementDuration);
                // Booked after the opening flight, so that flight does not use up the time meant
                // for the jumps.
                HideAfter(visual, visibleFor);
            }
            for (BaseCharacter* entry : order) {
                if (!visual->activeSelf()) break;  // handed back to the pool already
                MoveTo(visual, entry->GetEffectPosition(effectEndPositionDetailType), chainMovementDuration);
                co_await WaitForSeconds(chainMovementDuration);
            }
            break;
        }
        case ChainType::UnfoldAtOnce: {
            if (effectActivePosition != EffectActivePositionType::Target) {
                MoveTo(visual, EndPosition(), chainBulletMovementDuration);
                // The wait lets the first visual arrive before the branches below are placed at
                // its position.
                co_await WaitForSeconds(chainBulletMovementDuration);
            }
            const float unfoldFor = chainMovementDuration + 0.2f;
            const std::vector<BaseCharacter*> entries = behaviour->targetingCharacters;
            if (!entries.empty()) {
                MoveTo(visual, entries.front()->GetEffectPosition(effectEndPositionDetailType),
                       chainMovementDuration);
            }
            // Booked even when the list is empty, so the visual still returns to the pool.
            HideAfter(visual, unfoldFor);
            // The first visual serves entry 0, so three entries need two more from the pool.
            for (size_t i = 1; i < entries.size(); ++i) {
                GameObject* branch = GetInstanceObj();
                Place(branch, visual->transform().position());
                HideAfter(branch, unfoldFor);
                MoveTo(branch, entries[i]->GetEffectPosition(effectEndPositionDetailType),
                       chainMovementDuration);
            }
            break;
        }
        default:
            // An unknown chain kind shows the visual where it was placed; it
            // still goes back to the pool so it is not lost.
            HideAfter(visual, autoInactiveTime);
            break;
    }
}

Routine DisplayStep::PlayBeamStartEffect(std::shared_ptr<BaseBehaviour> behaviour) {
    if (effectEndPosition != EffectActivePositionType::Target) {
        GameObject* source = GetInstanceObj(beamStartObj);
        Place(source, StartPosition());
        PlaySound(beamStartSound, beamStartSoundVolume);
        // The source gets no hide time here; PlayBeamEffect books it, so each source taken from
        // the pool must be handed to that routine.
        StartOnOwner(PlayBeamEffect(behaviour, source, EndPosition()));
        co_return;
    }
    for (size_t i = 0; i < behaviour->targetingCharacters.size(); ++i) {
        const Vector3 end = behaviour->targetingCharacters[i]->GetEffectPosition(effectEndPositionDetailType);
        GameObject* source = GetInstanceObj(beamStartObj);
        Place(source, StartPosition());
        PlaySound(beamStartSound, beamStartSoundVolume);
        if (HasTargetSpacing(*behaviour)) co_await WaitForSeconds(behaviour->sequenceDelayTime);
        // The beam delay starts only after the spacing: 0.2 of spacing and 0.3 of delay put the
        // beam 0.5 seconds after its source appears.
        StartOnOwner(PlayBeamEffect(behaviour, source, end));
    }
}

Routine DisplayStep::PlayBeamEffect(std::shared_ptr<BaseBehaviour> behaviour, GameObject* startObj,
                                    Vector3 endPosition) {
    co_await WaitForSeconds(beamDelay);
    PlaySound(effectSound, soundVolume);
    GameObject* beam = GetInstanceObj(effectObj);
    GameObject* end = GetInstanceObj(beamEndObj);
    // All three hides are booked before the check for a missing beam, so the source is handed back
    // even when no beam can be shown.
    HideAfter(beam, autoInactiveTime);
    HideAfter(startObj, autoInactiveTime);
    HideAfter(end, autoInactiveTime);
    if (!beam) co_return;
    // Read after the delay, so the beam starts from wherever the source is now.
    const Vector3 source = startObj ? startObj->transform().position() : Vector3{};
    Place(beam, source);
    Place(end, endPosition);
    // A line that comes with the template is reused; one is added only when none is found, which
    // also lets a beam without a template be drawn. Both ends are set on each use, because a
    // pooled beam still holds the previous ones.
    LineRenderer* line = beam->GetComponentInChildren<LineRenderer>(true);
    if (!line) line = beam->AddComponent<LineRenderer>();
    // An enemy's beam is drawn from the target back to its source.
    if (behaviour->owner && !behaviour->owner->isAlly) {
        line->start = endPosition;
        line->end = source;
    } else {
        line->start = source;
        line->end = endPosition;
    }
}

}  // namespace ravenmark
