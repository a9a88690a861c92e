#pragma once
// The shipped game started on a fresh player with its scene reload wired as the program wires
// it, and the cloud save kept in a folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/DataBaseRoot.h"
#include "game/startup/GameScene.h"
#include "game/startup/MainSystem.h"
#include "platform/headless/HeadlessEngine.h"
#include "platform/localservices/LocalFolderGameServices.h"
#include "player/GoogleServiceSystem.h"
#include "player/PlayerFixture.h"
#include "screens/CanvasControls.h"

namespace ravenmark {

struct SceneReloadFixture : ::testing::Test, CanvasControls {
    HeadlessEngine engine{HeadlessOptions{.seed = 5}};
    std::string cloudFolder = ::testing::TempDir() + "ravenmark-reload-cloud-" + std::to_string(::getpid());

    void SetUp() override {
        std::filesystem::remove_all(cloudFolder);
        GoogleServiceSystem::SetServices(
            std::make_unique<LocalFolderGameServices>(cloudFolder, engine.clock()));
        ForgetPlayerDatabases();
        InstallGameWiring();
        StartGameScene(engine);
        engine.Run(5);
        FindCanvas();
    }
    void TearDown() override {
        GoogleServiceSystem::SetServices(nullptr);
        ForgetPlayerDatabases();
        DataBaseRoot::gameDataLoaders.clear();
        DataBaseRoot::userDataLoaders.clear();
        MainSystem::Steps() = {};
        std::filesystem::remove_all(cloudFolder);
    }

    void FindCanvas() { canvas = engine.scene().FindObjectOfType<Canvas>()->gameObject(); }
    // Lets the reload asked for run, and the new scene's start-up after it.
    void RunReload() {
        engine.Run(5);
        FindCanvas();
    }

    template <typename T>
    std::unique_ptr<T> StoredDatabase() {
        return DatabaseCodec<T>::Decode(engine.memoryPreferences().GetString(T::ClassName).value_or(""));
    }
};

}  // namespace ravenmark
