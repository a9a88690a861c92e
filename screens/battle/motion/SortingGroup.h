#pragma once
#include <string>

#include "platform/Component.h"

namespace ravenmark {

class GameObject;

// Draws a visual and everything under it on one drawing layer, whatever
// layers its parts name themselves.
class SortingGroup final : public ComponentOf<SortingGroup> {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Puts `object` (giving it a group if it has none) and every sprite and
    // line under it on `layer`.
    static void SetLayerOf(GameObject* object, const std::string& layer);
    // Gives `object` a group on `layer` unless it has one.
    static void EnsureOn(GameObject* object, const std::string& layer);
};

}  // namespace ravenmark
