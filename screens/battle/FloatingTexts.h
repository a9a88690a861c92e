#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UiElements.h"

namespace ravenmark {

class BaseCharacter;

// The battlefield's floating texts: copies of one hidden template, taken from
// the object pool and shown for a second where the battle display puts them.
class FloatingTexts final : public ComponentOf<FloatingTexts> {
  public:
    static constexpr float kSeconds = 1.0f;
    static constexpr float kLine = 0.34f;  // world units: a 30-pixel line at 100 pixels a unit, spaced

    GameObject* textTemplate = nullptr;

    // The template (hidden, 30-pixel text) and its owner under `field`.
    static FloatingTexts* Build(GameObject* field);

    // Shows `text` about `c` at `position`, drawn over the texts already shown and moved up clear
    // of the texts about `c` still showing.
    void Show(const BaseCharacter& c, Vector3 position, float scale, const std::string& text, Color color);
    // The texts now shown, oldest first.
    std::vector<std::string> Shown() const;

    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(textTemplate); }

  private:
    std::string PoolName() const;
    // The height for a new text about `c` wanted at `y`, lifted above the texts about `c` in its way.
    float StackedHeight(const BaseCharacter& c, float y, float scale);
    // The texts about each combatant still showing, so a new one stacks clear of them: "Burn"
    // and "-126" of one moment, begun a frame apart, would otherwise cover each other.
    struct Standing {
        const BaseCharacter* about = nullptr;  // compared, never followed
        float y = 0.0f;
        float halfLine = 0.0f;  // half its line height, world units
        double until = 0.0;     // battle time at which it goes
    };
    std::vector<Standing> standing_;
};

}  // namespace ravenmark
