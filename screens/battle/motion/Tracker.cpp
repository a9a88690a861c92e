/*
 * Blends the heading towards the target, moves along it and turns the object to match, all in one
 * update.
 */
#include "screens/battle/motion/Tracker.h"

#include <cmath>

#include "battle/behaviours/DisplayEffectBehaviourSequenceData.h"
#include "platform/GameObject.h"

namespace ravenmark {

Vector3 Normalized(Vector3 v) {
    const float length = v.Magnitude();
    return length == 0.0f ? Vector3{} : v * (1.0f / length);
}

void Tracker::Face(Vector3 direction) {
    // A direction without an in-plane part has no angle, so the old rotation stays.
    if (direction.x == 0.0f && direction.y == 0.0f) return;
    transform().localRotation = DisplayEffectBehaviourSequenceData::LookAt2D(direction);
}

void Tracker::Update(float deltaTime) {
    if (_isStop || !_targetTransform) return;
    const Vector3 here = transform().position();
    const Vector3 desired = Normalized(_targetTransform->transform().position() - here);
    if (_isLookat) Face(desired);
    // Normalizing after the blend keeps the speed independent of how sharply the object turns.
    _currentDirection =
        Normalized(Vector3::Lerp(Normalized(_currentDirection), desired, _turnRate * deltaTime));
    transform().SetPosition(here + _currentDirection * (_speed * deltaTime));
    Face(_currentDirection);
}

}  // namespace ravenmark
