#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/UiElements.h"

namespace ravenmark {

class HUDView;

// One status icon on a heads-up display: an outline, the effect's picture,
// the remaining turns and the remaining counts. The parts are children named
// "Outline", "Picture", "TurnText" and "CountText"; a template without them
// gets them when an icon is made from it.
struct EffectIcon {
    GameObject* root = nullptr;
    Image* outline = nullptr;
    Image* picture = nullptr;
    Text* turnText = nullptr;
    Text* countText = nullptr;

    // The parts of an icon object, adding any that are missing.
    static EffectIcon Of(GameObject* icon);
    // Adds the four parts to an icon template (the display's builder may call it).
    static void BuildParts(GameObject* icon);
    // A new hidden icon from the display's template in its icon row; null
    // without a display or template.
    static GameObject* Make(HUDView* hud);
};

}  // namespace ravenmark
