/*
 * Plays short tweens on a combatant's object and sprite. Nudges and shakes run in two stages: the
 * first tween moves or shakes the object, and its completion callback starts a second one back to
 * the resting position or scale, which is read from the combatant when the reaction begins. The
 * entrance and the fades are single tweens. Calls return at once and the tween manager does the
 * rest, so the object has to last until the callbacks have run.
 */
#include "screens/battle/CombatantReactions.h"

#include "battle/BaseCharacter.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/Engine.h"

namespace ravenmark::combatant_reactions {
namespace {

TweenManager& Tweens() {
    return Engine::Current().tweens();
}

// The target and the way back are both measured from basePosition, not from where the object
// stands, so a nudge begun in the middle of another does not add up to a lasting drift.
void MoveAndReturn(BaseCharacter& c, float dx, float outTime, float backTime) {
    GameObject* self = c.gameObject();
    const Vector3 rest = c.basePosition;
    TweenHandle out = Tweens().Move(self, rest + Vector3{dx, 0, 0}, outTime);
    Tweens().OnComplete(out, [self, rest, backTime] { Tweens().Move(self, rest, backTime); });
}

// Shakes for 0.3 seconds, then takes 0.1 seconds to settle on the exact resting value. `scale`
// chooses which property is shaken, and the matching base value is the one restored.
void ShakeAndReturn(BaseCharacter& c, bool scale, float strength, int vibrato) {
    GameObject* self = c.gameObject();
    if (scale) {
        const Vector3 rest = c.baseScale;
        TweenHandle shake = Tweens().ShakeScale(self, 0.3f, strength, vibrato, 90.0f, true);
        Tweens().OnComplete(shake, [self, rest] { Tweens().Scale(self, rest, 0.1f); });
    } else {
        const Vector3 rest = c.basePosition;
        TweenHandle shake = Tweens().ShakePosition(self, 0.3f, strength, vibrato, 90.0f, true);
        Tweens().OnComplete(shake, [self, rest] { Tweens().Move(self, rest, 0.1f); });
    }
}

}  // namespace

void PlayFirstShowAni(BaseCharacter& c) {
    // The sign of the base scale tells which way the combatant faces. Unmirrored at x = -3 it
    // starts at -5 and moves right; mirrored at x = 3 it starts at 5 and moves left.
    const float side = c.baseScale.x < 0.0f ? -1.0f : 1.0f;
    c.transform().SetPosition(c.basePosition - Vector3{2.0f * side, 0, 0});
    Tweens().Move(c.gameObject(), c.basePosition, 0.5f);
    if (c.spriteRenderer) Tweens().FadeColor(c.spriteRenderer->gameObject(), Color::White(), 0.3f);
    if (!c.isAlly) {
        if (SoundSystem* sounds = SoundSystem::Inst())
            sounds->PlayNotDuplicateOneShot(sounds->characteShowSound, 1.0f);
    }
}

void PlayForwardMoveAni(BaseCharacter& c) {
    // The scale's sign turns the nudge the way the combatant faces and its size stretches the
    // step: a scale of 2 moves 0.07 to the right, -2 moves 0.07 to the left.
    MoveAndReturn(c, 0.035f * c.transform().localScale.x, 0.08f, 0.02f);
}

void PlayBackMoveAni(BaseCharacter& c) {
    MoveAndReturn(c, -0.035f * c.transform().localScale.x, 0.06f, 0.02f);
}

void PlayPositionShakeAni(BaseCharacter& c) {
    ShakeAndReturn(c, false, 0.05f, 100);
}

void PlayScaleShakeAni(BaseCharacter& c) {
    ShakeAndReturn(c, true, 0.1f, 1);
}

void PlayFadeOutAni(BaseCharacter& c) {
    if (c.spriteRenderer) Tweens().FadeColor(c.spriteRenderer->gameObject(), Color{1, 1, 1, 0}, 0.4f);
}

void PlayFadeInAni(BaseCharacter& c) {
    if (c.spriteRenderer) Tweens().FadeColor(c.spriteRenderer->gameObject(), Color::White(), 0.4f);
}

}  // namespace ravenmark::combatant_reactions
