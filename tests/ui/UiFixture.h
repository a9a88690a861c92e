/*
 * Gives interface tests a ready scene: the services exist as soon as the fixture is constructed,
 * and a test adds just the views it needs to the canvas. Frames pass when the test runs the
 * engine.
 */
#pragma once
#include <gtest/gtest.h>

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SoundSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "platform/BackKey.h"
#include "platform/UiElements.h"
#include "platform/headless/HeadlessEngine.h"
#include "ui/EscapeSystem.h"

namespace ravenmark {

// A headless scene with the presentation services and the escape system under
// "System" and an interface canvas for the views under test.
struct UiFixture : ::testing::Test {
    // Members initialize in the order written here: the engine must come first because the objects
    // are created in its scene, and the system object before its children.
    HeadlessEngine engine;
    GameObject* system = engine.scene().CreateObject("System");
    GameObject* canvas = engine.scene().CreateObject("Canvas");
    SoundSystem* sound = system->CreateChild("SoundSystem")->AddComponent<SoundSystem>();
    ColorSystem* colors = system->CreateChild("ColorSystem")->AddComponent<ColorSystem>();
    SpriteSystem* sprites = system->CreateChild("SpriteSystem")->AddComponent<SpriteSystem>();
    EscapeSystem* escape = system->CreateChild("EscapeSystem")->AddComponent<EscapeSystem>();

    UiFixture() { canvas->AddComponent<Canvas>(); }

    template <typename View>
    View* AddView() {
        return canvas->CreateChild(typeid(View).name())->AddComponent<View>();
    }
    // Returns null when no object has that name or the object has no Button.
    static Button* ButtonUnder(GameObject* root, const std::string& name) {
        GameObject* found = root->FindDeep(name);
        return found ? found->GetComponent<Button>() : nullptr;
    }
};

}  // namespace ravenmark
