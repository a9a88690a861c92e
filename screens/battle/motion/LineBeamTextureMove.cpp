/*
 * Each frame recomputes the tiling from the line's current ends and shifts the texture offset.
 */
#include "screens/battle/motion/LineBeamTextureMove.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/UiElements.h"

namespace ravenmark {

void LineBeamTextureMove::Update(float deltaTime) {
    if (!lineRenderer) lineRenderer = gameObject()->GetComponent<LineRenderer>();
    if (!lineRenderer) return;
    const float scaleX = std::fabs(transform().localScale.x);
    const float length = (lineRenderer->end - lineRenderer->start).Magnitude();
    // A length of 6 at scale 2 tiles 3 times; a scale of 0 uses the plain length to avoid dividing
    // by zero.
    textureTiling = scaleX == 0.0f ? length : length / scaleX;
    lineRenderer->textureOffset -= deltaTime * texureMoveSpeed;
}

}  // namespace ravenmark
