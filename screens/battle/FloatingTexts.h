#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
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

    // Shows `text` about `c` at `position`, drawn over the texts already shown.
    void Show(const BaseCharacter& c, Vector3 position, float scale, const std::string& text, Color color);
    // The texts now shown, oldest first.
    std::vector<std::string> Shown() const;

    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(textTemplate); }

  private:
    std::string PoolName() const;
    // Texts about one combatant that start on one frame stack upwards, one
    // line each: "HP + 50" and "MP + 50" of one recovery would cover each other.
    struct Stack {
        uint64_t frame = 0;
        float top = 0.0f;  // the height of the last text begun on that frame
    };
    std::unordered_map<const BaseCharacter*, Stack> stacks_;
};

}  // namespace ravenmark
