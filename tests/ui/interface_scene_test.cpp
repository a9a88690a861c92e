/*
 * Starts the whole interface and follows the first frames of start-up: the loading screen, the
 * player's sound switches and the localized texts. SetUp builds the views, then the systems, then
 * the driver, and the start-up work happens as each test runs frames. Some state lives outside the
 * fixture, so it is reset before and after each test to keep one test from affecting the next.
 */
#include <gtest/gtest.h>

#include "data/localization/LocalizationDataTable.h"
#include "foundation/DataBaseRoot.h"
#include "foundation/presentation/SoundSystem.h"
#include "game/startup/MainSystem.h"
#include "game/startup/PresentationWiring.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserInfoDatabase.h"
#include "ui/LoadingView.h"
#include "ui/popups/EscapePopupView.h"

namespace ravenmark {
namespace {

// The interface as the game builds it, started by the real start-up driver
// with a small translation table and no other tables.
struct InterfaceSceneTest : ::testing::Test {
    HeadlessEngine engine;
    GameObject* canvas = nullptr;
    MainSystem* main = nullptr;
    LocalizationDataTable table;

    void SetUp() override {
        DataBaseRoot::Reset();
        UserInfoDatabase::ResetInstance();
        InstallPresentationWiring();
        // Japanese, with one key whose Japanese text is empty.
        table.LoadFromText(R"([{"key": "ui_escape_exit", "kr": "종료", "en": "Quit", "jp": "終了"},
                               {"key": "ui_escape_cancel", "kr": "취소", "en": "Cancel", "jp": ""}])",
                           "localization.json");
        // Replaces the start-up's key lookup with this fixture's table, always asking for Japanese
        // whatever the machine's language is.
        MainSystem::Steps().findOfKey = [this](const std::string& key) {
            return table.FindOfKey(key, SystemLanguage::Japanese);
        };
        canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        BuildInterfaceViews(canvas);
        GameObject* system = engine.scene().CreateObject("System");
        BuildPresentationSystems(system);
        main = system->AddComponent<MainSystem>();
    }
    void TearDown() override {
        // Steps() outlives the fixture and its lambda holds the fixture's address, so it has to be
        // cleared before the table is gone.
        MainSystem::Steps() = {};
        SoundSystem::PlayerSoundSwitches() = {};
        UserInfoDatabase::ResetInstance();
        DataBaseRoot::Reset();
    }
    // Finds a text by its path below the canvas; null when the path or the Text component does not
    // exist.
    Text* TextAt(const std::string& path) {
        GameObject* found = canvas->Find(path);
        return found ? found->GetComponent<Text>() : nullptr;
    }
};

TEST_F(InterfaceSceneTest, StartUpShowsTheLoadingScreenAtOnceAndFadesItOutAtTheEnd) {
    ASSERT_NE(LoadingView::Inst(), nullptr);
    EXPECT_TRUE(LoadingView::Inst()->IsActive());
    // At frame 4 about 0.1 s of the fade-out has played, so the screen is still up. Five more
    // frames bring it to about 0.6 s, past its 0.5 s length.
    engine.Run(4, 0.1f);  // frame 3 starts the fade-out
    EXPECT_TRUE(LoadingView::Inst()->IsActive());
    engine.Run(5, 0.1f);  // its 0.5 s have passed
    EXPECT_FALSE(LoadingView::Inst()->IsActive());
}

TEST_F(InterfaceSceneTest, TheSoundSwitchesComeFromThePlayerAtLateStart) {
    // Changed before the first frame: the sound system still has its default in the next line and
    // takes over the player's value during the two frames run after it.
    UserInfoDatabase::Inst().soundEffectOn = false;
    EXPECT_TRUE(SoundSystem::Inst()->fxOn);
    engine.Run(2, 0.1f);
    EXPECT_FALSE(SoundSystem::Inst()->fxOn);
    EXPECT_TRUE(SoundSystem::Inst()->bgmOn);
}

TEST_F(InterfaceSceneTest, EveryInterfaceTextIsLocalizedAndAnEmptyTranslationShowsTheKey) {
    const std::string panel = "EscapePopupView/RootView/Panel/";
    // Before start-up has run, the text still shows its key.
    EXPECT_EQ(TextAt(panel + "ButtonExitApp/Text")->text, "ui_escape_exit");
    engine.Run(3, 0.1f);
    EXPECT_EQ(TextAt(panel + "ButtonExitApp/Text")->text, "終了");  // inactive views too
    // The row has Korean and English texts, yet an empty Japanese one falls back to the key and
    // not to another language.
    EXPECT_EQ(TextAt(panel + "ButtonClose/Text")->text, "ui_escape_cancel");
}

}  // namespace
}  // namespace ravenmark
