#pragma once
#include "platform/GameObject.h"
#include "platform/UiElements.h"

namespace ravenmark {

class BaseCharacter;

// Lays the shown status icons of a display out in a row, in world units.
class IconRow final : public ComponentOf<IconRow> {
  public:
    float spacing = 0.28f;
    void Update(float deltaTime) override;
    // The row's look does not depend on time: one update stands for any number.
    uint64_t IdleSteps(float, uint64_t most) const override { return most; }
    void LeapOver(float deltaTime, uint64_t steps) override {
        if (steps > 0) Update(deltaTime);
    }
};

// One heads-up display (bars, level, status icons), lent by the battle's pool
// to one combatant at a time.
class HUDView final : public ComponentOf<HUDView> {
  public:
    BaseCharacter* curOwner = nullptr;
    Image* hpBarImage = nullptr;
    Image* shieldBarImage = nullptr;
    Image* mpBarImage = nullptr;
    Image* spdBarImage = nullptr;
    Text* levelText = nullptr;
    GameObject* effectIconsRootTrans = nullptr;
    GameObject* effectIconObj = nullptr;  // the icon template, hidden

    void RemapReferences(const ObjectRemap& remap) override {
        remap.Apply(hpBarImage);
        remap.Apply(shieldBarImage);
        remap.Apply(mpBarImage);
        remap.Apply(spdBarImage);
        remap.Apply(levelText);
        remap.Apply(effectIconsRootTrans);
        remap.Apply(effectIconObj);
    }

    // Builds a display with its bars, level text and icon row under `parent`.
    static HUDView* Build(GameObject* parent, const std::string& name);
};

}  // namespace ravenmark
