#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace ravenmark {

class GameObject;

// Homes in on a target: each frame the heading turns towards the target by
// `TurnRate` per second and the object moves along it at `Speed`.
class Tracker final : public ComponentOf<Tracker> {
  public:
    GameObject* Target() const { return _targetTransform; }
    void SetTarget(GameObject* target) { _targetTransform = target; }
    Vector3 CurrentDirection() const { return _currentDirection; }
    void SetCurrentDirection(Vector3 direction) { _currentDirection = direction; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float TurnRate() const { return _turnRate; }
    void SetTurnRate(float turnRate) { _turnRate = turnRate; }
    bool IsLookAt() const { return _isLookat; }
    void SetIsLookAt(bool lookAt) { _isLookat = lookAt; }
    bool IsStop() const { return _isStop; }
    void SetIsStop(bool stop) { _isStop = stop; }

    void Update(float deltaTime) override;
    // Its target may move between frames, so a moving tracker is played frame by frame.
    uint64_t IdleSteps(float, uint64_t most) const override {
        return _isStop || !_targetTransform ? most : 0;
    }
    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(_targetTransform); }

  private:
    void Face(Vector3 direction);

    GameObject* _targetTransform = nullptr;
    Vector3 _currentDirection{1, 0, 0};
    float _speed = 1.0f;
    float _turnRate = 1.0f;
    bool _isLookat = false;
    bool _isStop = false;
};

// The unit vector along `v`, or zero for a zero vector.
Vector3 Normalized(Vector3 v);

}  // namespace ravenmark
