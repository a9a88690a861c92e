#pragma once
// The shipped game in a headless engine, started up: its tables, its player databases (a first
// run) and every screen, for tests that press the screens' buttons.
#include <gtest/gtest.h>

#include "foundation/DataBaseRoot.h"
#include "game/startup/GameScene.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {

struct GameSceneFixture : ::testing::Test {
    HeadlessEngine engine{HeadlessOptions{.seed = 5}};

    void SetUp() override {
        DataBaseRoot::Reset();
        InstallGameWiring();
        BuildGameScene(engine);
        engine.Run(5);
    }
    void TearDown() override { DataBaseRoot::Reset(); }

    UserInfoDatabase& info() { return UserInfoDatabase::Inst(); }
    UserInventoryDatabase& inventory() { return UserInventoryDatabase::Inst(); }
    UserCharacterDatabase& roster() { return UserCharacterDatabase::Inst(); }

    // The message pop-up's text, or empty when it is closed; reading it closes it.
    std::string TakeMessage() {
        SimpleTextPopupView* popup = SimpleTextPopupView::Inst();
        if (!popup || !popup->IsActive()) return {};
        std::string text = popup->displayText->text;
        popup->Close();
        return text;
    }
    // What is stored, database by database.
    std::vector<std::string> Stored() {
        std::vector<std::string> stored;
        for (const char* key :
             {"UserInfoDatabase", "UserCharacterDatabase", "UserInventoryDatabase", "UserBattleModeDatabase"})
            stored.push_back(engine.memoryPreferences().GetString(key).value_or(""));
        return stored;
    }
};

}  // namespace ravenmark
