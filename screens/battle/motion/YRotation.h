#pragma once
#include "platform/Component.h"

namespace ravenmark {

// The turn of a flat visual about the vertical axis, in degrees. The scene's
// transforms only rotate in the picture plane; a visual turned by 180 degrees
// about the vertical axis is drawn mirrored, which is what this records.
class YRotation final : public ComponentOf<YRotation> {
  public:
    float yAngle = 0.0f;

    bool IsTurned() const { return yAngle != 0.0f; }
    // Sets the angle and mirrors the visual's sprites to match.
    void SetYAngle(float angle);
};

}  // namespace ravenmark
