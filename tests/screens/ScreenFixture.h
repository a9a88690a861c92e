#pragma once
// The whole game scene from the shipped content, started on a fresh player: the start-up has
// run and the home screen is open. Screens are driven through their buttons, as a player would.
#include <gtest/gtest.h>

#include "foundation/DataBaseRoot.h"
#include "game/startup/GameScene.h"
#include "game/startup/MainSystem.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/PlayerFixture.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {

struct ScreenFixture : ::testing::Test {
    HeadlessEngine engine{HeadlessOptions{.seed = 5}};
    GameObject* canvas = nullptr;

    void SetUp() override {
        ForgetPlayerDatabases();
        InstallGameWiring();
        BuildGameScene(engine);
        canvas = engine.scene().FindObjectOfType<Canvas>()->gameObject();
        engine.Run(5);
    }
    // The wiring is process-wide: a later test of the same program starts without it.
    void TearDown() override {
        ForgetPlayerDatabases();
        DataBaseRoot::gameDataLoaders.clear();
        DataBaseRoot::userDataLoaders.clear();
        MainSystem::Steps() = {};
    }

    GameObject* At(const std::string& path) const {
        GameObject* found = canvas->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // Presses the button at a path under the canvas ("HomeView/RootView/BottomBar/Tab1").
    void Press(const std::string& path) {
        GameObject* object = At(path);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->Click()) << path << " is not shown";
    }
    bool Shown(const std::string& path) const {
        GameObject* object = At(path);
        return object && object->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        GameObject* object = At(path);
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : std::string();
    }
    // The message pop-up's text, or empty when it is not showing; closes it.
    std::string TakeMessage(Color* color = nullptr) {
        SimpleTextPopupView* popup = SimpleTextPopupView::Inst();
        if (!popup || !popup->IsActive()) return {};
        std::string text = popup->displayText->text;
        if (color) *color = popup->displayText->color;
        popup->Close();
        return text;
    }
    const std::map<std::string, std::string>& Stored() { return engine.memoryPreferences().All(); }
};

}  // namespace ravenmark
