#pragma once
// The whole game scene from the shipped content, started on a fresh player: the start-up has
// run and the home screen is open. Screens are driven through their buttons, as a player would.
#include <gtest/gtest.h>

#include "foundation/DataBaseRoot.h"
#include "game/startup/GameScene.h"
#include "game/startup/MainSystem.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/PlayerFixture.h"
#include "screens/CanvasControls.h"

namespace ravenmark {

struct ScreenFixture : ::testing::Test, CanvasControls {
    HeadlessEngine engine{HeadlessOptions{.seed = 5}};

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

    const std::map<std::string, std::string>& Stored() { return engine.memoryPreferences().All(); }
};

}  // namespace ravenmark
