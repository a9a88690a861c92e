#pragma once
// A combatant's short reaction animations, tweens of its object about its
// resting place and scale. They only move what is drawn: the battle's rules
// never read where a combatant stands mid-shake.
namespace ravenmark {

class BaseCharacter;

namespace combatant_reactions {

// Allies come in from the left, mirrored enemies from the right, fading in.
void PlayFirstShowAni(BaseCharacter& c);
// A nudge towards the other side and back: an attack.
void PlayForwardMoveAni(BaseCharacter& c);
// A nudge away from the other side and back: a refused or avoided blow.
void PlayBackMoveAni(BaseCharacter& c);
void PlayPositionShakeAni(BaseCharacter& c);
void PlayScaleShakeAni(BaseCharacter& c);
// The body fades out as it falls, and in again when raised.
void PlayFadeOutAni(BaseCharacter& c);
void PlayFadeInAni(BaseCharacter& c);

}  // namespace combatant_reactions
}  // namespace ravenmark
