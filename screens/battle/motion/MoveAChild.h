#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace ravenmark {

class GameObject;

// Each time its object is shown, slides `childTrans` from the local point
// `startPos` to `targetPos` in about `duration` seconds: at constant speed, or
// (with `isLerp`) closing the same fraction of the rest each frame, so it slows
// down near the end.
class MoveAChild final : public ComponentOf<MoveAChild> {
  public:
    GameObject* childTrans = nullptr;
    Vector3 startPos;
    Vector3 targetPos;
    float duration = 1.0f;
    bool isLerp = false;

    void OnEnable() override;
    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(childTrans); }

  private:
    Routine Slide();
};

}  // namespace ravenmark
