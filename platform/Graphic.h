#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace ravenmark {

// Anything drawn with a tint: images, texts, sprites, lines. `enabled` hides
// the drawing without hiding the object.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool enabled = true;
};

}  // namespace ravenmark
