#pragma once
// The order of the world's drawing layers, back to front. Effects drawn "behind" the
// combatants ("EffectBack") lie under "Default", where the combatants stand; the acting
// combatant in manual play is brought forward to "TurnCharacter", with "Effect2Back" just
// behind it and "Effect2" over it. Interface elements that live in the world (heads-up
// displays, the turn dimming, floating texts) are drawn on "WorldUi", in hierarchy order,
// under the acting combatant. A layer the list does not name is drawn with "Default".
#include <array>
#include <string_view>

namespace ravenmark {

inline constexpr std::array<std::string_view, 9> kDrawingLayers = {
    "Background", "EffectBack",    "Default", "Effect",    "Effect2Back",
    "WorldUi",    "TurnCharacter", "Effect2", "Foreground"};

inline int DrawingLayerRank(std::string_view layer) {
    for (size_t i = 0; i < kDrawingLayers.size(); ++i) {
        if (kDrawingLayers[i] == layer) return static_cast<int>(i);
    }
    return 2;  // "Default"
}

}  // namespace ravenmark
