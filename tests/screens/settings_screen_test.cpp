/*
 * Plays the settings tab through real button presses and checks three places against each other:
 * what is drawn, what the live databases hold and what has reached storage. The fixture opens the
 * tab once the scene is built, and a reload builds a new home screen, so a test that reloads has
 * to open the tab again. Cloud tests swap in a delayed service to see the lock screen between a
 * press and its answer, and cool-down tests move the fixed clock by hand and then run frames so
 * the text catches up. The last test checks the cool-down wording alone, without a scene.
 */
#include <filesystem>
#include <fstream>

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SoundSystem.h"
#include "screens/SceneReloadFixture.h"
#include "screens/settings/CloudLoadText.h"
#include "screens/settings/SettingView.h"
#include "ui/LockView.h"

namespace ravenmark {
namespace {

const std::string kView = "HomeView/RootView/TabViews/SettingView/RootView/";
const std::string kLoadText = kView + "CloudCard/ButtonCloudLoad/CloudLoadText";

// The settings tab of the shipped game, opened from the home bar.
struct SettingsScreenTest : SceneReloadFixture {
    // The base goes first because it builds the scene that the tab press needs.
    void SetUp() override {
        SceneReloadFixture::SetUp();
        OpenTab();
    }
    void OpenTab() { Press("HomeView/RootView/BottomBar/Tab9"); }
    // Sixty frames make one second, also after the target frame rate was set to 30. Adding 0.5
    // rounds to the nearest frame: 1 second gives 60.5, cut to 60.
    void RunSeconds(double seconds) { engine.Run(static_cast<int>(seconds * 60.0 + 0.5)); }
    // The look of a choice: drawn "on" in the enabled colours.
    bool DrawnOn(const std::string& path) {
        // A path that is not found counts as not drawn on, so only a true result proves that the
        // button exists.
        GameObject* object = At(path);
        return object && object->GetComponent<Image>()->color == ColorSystem::Inst()->buttonGrayBackEnable;
    }
    bool LockShown() { return LockView::Inst() && LockView::Inst()->IsActive(); }
    // Needs a living lock view, so it is read only after LockShown() has been true.
    std::string LockText() { return LockView::Inst()->centerText->text; }
    // Answers that take a moment, so the lock screen can be seen while they are awaited.
    void SlowCloud() {
        // Works on the same folder as before but answers after 0.5 seconds, measured on the
        // engine's clock. The new service object starts without a session, hence the sign-in.
        GoogleServiceSystem::SetServices(
            std::make_unique<LocalFolderGameServices>(cloudFolder, engine.clock(), 0.5));
        GoogleServiceSystem::Services().SignIn({});
    }
};

TEST_F(SettingsScreenTest, EachSwitchStoresItsValueAndDrawsItsCurrentButtonOn) {
    struct Case {
        std::string row;
        // A pointer to member lets one loop read a different flag for each row.
        bool UserInfoDatabase::*field;
    };
    const Case cases[] = {{"Music", &UserInfoDatabase::soundBgmOn},
                          {"SoundFx", &UserInfoDatabase::soundEffectOn},
                          {"MaintainEffect", &UserInfoDatabase::displayMaintainEffectOn},
                          {"Frame", &UserInfoDatabase::frame60}};
    for (const Case& c : cases) {
        const std::string row = kView + "SettingsCard/" + c.row + "/";
        EXPECT_TRUE(DrawnOn(row + "ButtonOn")) << c.row;
        Press(row + "ButtonOff");
        EXPECT_FALSE(UserInfoDatabase::Inst().*c.field) << c.row;
        EXPECT_FALSE(DrawnOn(row + "ButtonOn")) << c.row;
        EXPECT_TRUE(DrawnOn(row + "ButtonOff")) << c.row;
        Press(row + "ButtonOn");
        EXPECT_TRUE(UserInfoDatabase::Inst().*c.field) << c.row;
        // Leaves every switch off, so the checks after the loop see both sound flags off in memory
        // while storage still holds the old values.
        Press(row + "ButtonOff");
    }
    // The sound service follows at once; the switches reach storage with the next save.
    EXPECT_FALSE(SoundSystem::Inst()->bgmOn);
    EXPECT_FALSE(SoundSystem::Inst()->fxOn);
    EXPECT_TRUE(StoredDatabase<UserInfoDatabase>()->soundBgmOn);
    // Pausing is what triggers the save here: the stored music flag is still true before it and
    // false after it.
    engine.Pause(true);
    EXPECT_FALSE(StoredDatabase<UserInfoDatabase>()->soundBgmOn);
}

TEST_F(SettingsScreenTest, TurningTheFrameRateOffSetsThirtyAtOnceAndAtTheNextStart) {
    EXPECT_EQ(engine.time().targetFrameRate, 60);
    Press(kView + "SettingsCard/Frame/ButtonOff");
    EXPECT_EQ(engine.time().targetFrameRate, 30);
    engine.ReloadScene();
    // The rate has to come back from the player's setting, as the reload starts the game anew.
    RunReload();
    EXPECT_EQ(engine.time().targetFrameRate, 30);
    OpenTab();
    Press(kView + "SettingsCard/Frame/ButtonOn");
    EXPECT_EQ(engine.time().targetFrameRate, 60);
}

TEST_F(SettingsScreenTest, TheCurrentLanguageDoesNothingAnotherRebuildsTheGameInIt) {
    const std::string row = kView + "SettingsCard/Language/";
    // Languages are drawn the other way round from the switches: the current one, 23, lacks the
    // enabled colours, and those that can be chosen have them.
    EXPECT_FALSE(DrawnOn(row + "ButtonLanguage23"));
    EXPECT_TRUE(DrawnOn(row + "ButtonLanguage10"));
    EXPECT_TRUE(DrawnOn(row + "ButtonLanguage22"));
    Press(row + "ButtonLanguage23");
    // Gives a wrongly requested reload the chance to happen, so that the count of 0 means
    // something.
    RunReload();
    EXPECT_EQ(engine.sceneReloads(), 0);

    const struct {
        int language;
        std::string battleTab;
    } cases[] = {{10, "Battle"}, {22, "バトル"}, {23, "전투"}};
    // The order matters: starting from 23, the steps to 10, 22 and back to 23 each change the
    // language, which makes exactly three reloads.
    for (const auto& c : cases) {
        OpenTab();
        Press(row + "ButtonLanguage" + std::to_string(c.language));
        RunReload();
        EXPECT_EQ(static_cast<int>(UserInfoDatabase::Inst().language), c.language);
        EXPECT_EQ(static_cast<int>(StoredDatabase<UserInfoDatabase>()->language), c.language);
        EXPECT_EQ(TextAt("HomeView/RootView/BottomBar/Tab1/Text"), c.battleTab);
    }
    EXPECT_EQ(engine.sceneReloads(), 3);
}

TEST_F(SettingsScreenTest, ACloudSaveShowsTheLockScreenUntilItsAnswer) {
    SlowCloud();
    Press(kView + "CloudCard/ButtonCloudSave");
    // Checked before any frame runs, so the lock has to appear within the press itself.
    EXPECT_TRUE(LockShown());
    EXPECT_EQ(LockText(), SettingView::SavingText);
    RunSeconds(1);
    EXPECT_FALSE(LockShown());
    EXPECT_EQ(TakeMessage(), SettingView::SaveDoneText);
    EXPECT_TRUE(std::filesystem::exists(cloudFolder + "/Ravenmarch-HOLLIN.save"));
}

TEST_F(SettingsScreenTest, AFailedCloudSaveClosesTheLockScreenWithAMessage) {
    // The cloud's folder is gone and a file stands in its place: the saved game cannot open.
    std::filesystem::remove_all(cloudFolder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // save runs into it.
    std::ofstream(cloudFolder) << "not a folder";
    Press(kView + "CloudCard/ButtonCloudSave");
    engine.Run(2);
    EXPECT_FALSE(LockShown());
    EXPECT_EQ(TakeMessage(), SettingView::SaveFailedText);
    std::filesystem::remove(cloudFolder);
}

// The whole road: save, a change, load under the lock screen; the game starts again on the saved
// roster, and the load button counts the cool-down down every second.
TEST_F(SettingsScreenTest, ACloudLoadRestoresTheSaveAndCountsItsCoolDownDown) {
    EXPECT_EQ(TextAt(kLoadText), kCloudLoadAllowedKey);
    SlowCloud();
    Press(kView + "CloudCard/ButtonCloudSave");
    RunSeconds(1);
    // Takes the save's message away so it cannot be mistaken for a later one.
    TakeMessage();
    const size_t savedRoster = UserCharacterDatabase::Inst().characters.size();
    UserCharacterDatabase::Inst().AddNewCharacter(1);
    // The extra character is in memory and in storage, so the load has to replace both to pass the
    // roster checks below.
    UserCharacterDatabase::Inst().Save();

    Press(kView + "CloudCard/ButtonCloudLoad");
    EXPECT_TRUE(LockShown());
    EXPECT_EQ(LockText(), SettingView::LoadingText);
    RunSeconds(1);  // the answer, the reload and the new start-up
    RunReload();
    EXPECT_EQ(engine.sceneReloads(), 1);
    EXPECT_FALSE(LockShown());
    EXPECT_EQ(UserCharacterDatabase::Inst().characters.size(), savedRoster);
    EXPECT_EQ(StoredDatabase<UserCharacterDatabase>()->characters.size(), savedRoster);

    // The cool-down is five hours from the load; one second later 17999 seconds are left, which
    // reads 4h 59m 59s.
    engine.fixedClock().Set(engine.clock().Now().AddSeconds(1));
    OpenTab();
    EXPECT_EQ(TextAt(kLoadText), "(4h 59m 59s)");
    EXPECT_EQ(At(kLoadText)->GetComponent<Text>()->color, ColorSystem::Inst()->textGrayDisable);
    engine.fixedClock().Set(engine.clock().Now().AddSeconds(3600));
    // Running frames only refreshes the text. The fixed clock stands still meanwhile, so exactly
    // the 3600 seconds set above are missing.
    RunSeconds(1);
    EXPECT_EQ(TextAt(kLoadText), "(3h 59m 59s)");
    Press(kView + "CloudCard/ButtonCloudLoad");
    EXPECT_EQ(TakeMessage(), SettingView::LoadNotAllowedText);
    EXPECT_FALSE(LockShown());

    // A closed tab stops counting; the next opening counts again.
    Press("HomeView/RootView/BottomBar/Tab1");
    engine.fixedClock().Set(engine.clock().Now().AddSeconds(60));
    RunSeconds(2);
    // A minute has passed on the clock, yet the closed tab keeps its old text; opening it takes
    // the 60 seconds off at once.
    EXPECT_EQ(TextAt(kLoadText), "(3h 59m 59s)");
    OpenTab();
    EXPECT_EQ(TextAt(kLoadText), "(3h 58m 59s)");

    // Exactly at the end of the cool-down nothing is left, and that already counts as allowed.
    engine.fixedClock().Set(UserInfoDatabase::Inst().cloudLoadCoolTime);
    RunSeconds(1);
    EXPECT_EQ(TextAt(kLoadText), kCloudLoadAllowedKey);
    EXPECT_EQ(At(kLoadText)->GetComponent<Text>()->color, ColorSystem::Inst()->textGrayEnable);
}

TEST_F(SettingsScreenTest, WithoutAGameServiceALoadOnlyStartsTheGameAgainAfterAShortCoolDown) {
    GoogleServiceSystem::SetServices(nullptr);
    UserInfoDatabase::Inst().AddMoneyPoint(MoneyType::Coin, 55);
    Press(kView + "CloudCard/ButtonCloudLoad");
    RunReload();
    EXPECT_EQ(engine.sceneReloads(), 1);
    EXPECT_FALSE(LockShown());
    EXPECT_EQ(UserInfoDatabase::Inst().cloudLoadCoolTime, engine.clock().Now().AddSeconds(10));
    // The coins are still there after the reload, so no older state was put in their place.
    EXPECT_EQ(UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin), 55);
}

// Days the clock was set back are hours too: a cool-down 25 hours away reads 25h, not 1h.
TEST(CloudLoadTextTest, ShowsTheTotalHoursMinutesAndSecondsLeft) {
    const int64_t second = DateTime::TicksPerSecond;
    // The second case is 17999 seconds: 4 whole hours leave 3599, which is 59 minutes and 59
    // seconds. Half seconds are cut off, so 61.5 seconds reads 1m 1s, and a time already past
    // reads as zero.
    const struct {
        int64_t ticks;
        std::string text;
    } cases[] = {
        {25 * 3600 * second, "(25h 0m 0s)"},
        {(5 * 3600 - 1) * second, "(4h 59m 59s)"},
        {61 * second + second / 2, "(0h 1m 1s)"},
        {0, "(0h 0m 0s)"},
        {-3 * second, "(0h 0m 0s)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudLoadCoolTimeText(c.ticks), c.text) << c.ticks;
}

}  // namespace
}  // namespace ravenmark
