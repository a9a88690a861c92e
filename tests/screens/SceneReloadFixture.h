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
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {

struct SceneReloadFixture : ::testing::Test {
    HeadlessEngine engine{HeadlessOptions{.seed = 5}};
    std::string cloudFolder = ::testing::TempDir() + "ravenmark-reload-cloud-" + std::to_string(::getpid());
    GameObject* canvas = nullptr;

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

    GameObject* At(const std::string& path) const {
        GameObject* found = canvas->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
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
    std::string TakeMessage() {
        SimpleTextPopupView* popup = SimpleTextPopupView::Inst();
        if (!popup || !popup->IsActive()) return {};
        std::string text = popup->displayText->text;
        popup->Close();
        return text;
    }
    template <typename T>
    std::unique_ptr<T> StoredDatabase() {
        return DatabaseCodec<T>::Decode(engine.memoryPreferences().GetString(T::ClassName).value_or(""));
    }
};

}  // namespace ravenmark
