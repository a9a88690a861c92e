#pragma once
#include "platform/Component.h"

namespace ravenmark {

class LineRenderer;

// Makes a beam's texture flow: the texture is tiled once per unit of length
// (relative to the object's horizontal scale) and scrolled along the line.
class LineBeamTextureMove final : public ComponentOf<LineBeamTextureMove> {
  public:
    LineRenderer* lineRenderer = nullptr;  // the object's own line when empty
    float texureMoveSpeed = 8.0f;
    // Read by the renderer: how many times the texture repeats along the line.
    float textureTiling = 1.0f;

    void Update(float deltaTime) override;
    uint64_t IdleSteps(float, uint64_t most) const override { return most; }
    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(lineRenderer); }
};

}  // namespace ravenmark
