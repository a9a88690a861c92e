#include "screens/battle/motion/YRotation.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/UiElements.h"

namespace ravenmark {

void YRotation::SetYAngle(float angle) {
    yAngle = angle;
    // Seen from the front, a half turn about the vertical axis is a mirror image.
    const bool mirrored = std::fabs(std::remainder(angle, 360.0f)) > 90.0f;
    for (SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->flipX = mirrored;
}

}  // namespace ravenmark
