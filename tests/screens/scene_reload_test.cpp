#include "screens/SceneReloadFixture.h"

#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

using SceneReloadTest = SceneReloadFixture;

// A change the screens made in memory and never saved survives the reload, and however often the
// scene is built again, each database is listed once: the one the screens now read.
TEST_F(SceneReloadTest, SavesFirstAndListsEachDatabaseOnce) {
    const int64_t coins = UserInfoDatabase::Inst().AddMoneyPoint(MoneyType::Coin, 777);
    for (int reload = 1; reload <= 2; ++reload) {
        const MainSystem* before = MainSystem::Inst();
        engine.ReloadScene();
        engine.ReloadScene();  // asked twice in a frame: one reload
        RunReload();
        EXPECT_EQ(engine.sceneReloads(), reload);
        EXPECT_NE(MainSystem::Inst(), before);
        EXPECT_EQ(UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin), coins);
        EXPECT_EQ(TextAt("HomeView/RootView/CurrencyBar/Coin/CoinText"), std::to_string(coins));
        const std::vector<UserDataBase*> expected = {
            &UserInfoDatabase::Inst(), &UserInventoryDatabase::Inst(), &UserCharacterDatabase::Inst(),
            &UserBattleModeDatabase::Inst()};
        EXPECT_EQ(DataBaseRoot::userDataBaseList, expected);
    }
}

// A reload frees the databases the old scene read once that scene is gone: language changes one
// after another keep no more replaced copies than the first did.
TEST_F(SceneReloadTest, RepeatedReloadsFreeTheDatabasesTheyReplace) {
    auto kept = [] {
        return std::vector<size_t>{UserInfoDatabase::RetiredCount(), UserInventoryDatabase::RetiredCount(),
                                   UserCharacterDatabase::RetiredCount(),
                                   UserBattleModeDatabase::RetiredCount()};
    };
    engine.ReloadScene();
    RunReload();
    const std::vector<size_t> afterOne = kept();
    for (size_t count : afterOne)
        EXPECT_LE(count, 1u) << "only the copy the new scene's start-up replaced";
    for (int reload = 0; reload < 3; ++reload) {
        UserInfoDatabase::Inst().language =
            reload % 2 == 0 ? SystemLanguage::English : SystemLanguage::Korean;
        engine.ReloadScene();
        RunReload();
    }
    EXPECT_EQ(kept(), afterOne);
    EXPECT_EQ(DataBaseRoot::userDataBaseList.size(), 4u);
    EXPECT_EQ(TextAt("HomeView/RootView/BottomBar/Tab1/Text"), "Battle");
}

TEST_F(SceneReloadTest, TheNewSceneShowsItsTextsInTheStoredLanguage) {
    EXPECT_EQ(TextAt("HomeView/RootView/BottomBar/Tab1/Text"), "전투");
    UserInfoDatabase::Inst().language = SystemLanguage::English;
    engine.ReloadScene();
    RunReload();
    EXPECT_EQ(TextAt("HomeView/RootView/BottomBar/Tab1/Text"), "Battle");
    EXPECT_TRUE(Shown("HomeView/RootView/BottomBar/Tab1"));
}

// The loading screen covering a rebuild is drawn from its first frame in the player's language,
// never as its keys, before the rest of the interface is translated.
TEST_F(SceneReloadTest, TheLoadingScreenReadsInTheNewLanguageFromItsFirstFrame) {
    UserInfoDatabase::Inst().language = SystemLanguage::Japanese;
    engine.ReloadScene();
    engine.Run(2);  // the frame that rebuilds the scene, then the new scene's first
    FindCanvas();
    EXPECT_TRUE(Shown("LoadingView/RootView"));
    EXPECT_EQ(TextAt("LoadingView/RootView/LoadingText"), "ロード中...");
    EXPECT_EQ(TextAt("HomeView/RootView/BottomBar/Tab1/Text"), "Battle");  // still its key
}

// After a language change has rebuilt the scene, a cloud load still brings back the saved roster
// and starts its cool-down: the payload holds each database once, so no stale copy written after
// the loaded one undoes it.
TEST_F(SceneReloadTest, ACloudLoadAfterALanguageChangeStoresItsCoolDown) {
    UserInfoDatabase::Inst().language = SystemLanguage::English;
    UserInfoDatabase::Inst().Save();
    engine.ReloadScene();
    RunReload();
    GoogleServiceSystem* services = GoogleServiceSystem::Inst();
    const size_t savedRoster = UserCharacterDatabase::Inst().characters.size();
    std::vector<bool> results;
    services->SaveGameData([&](bool ok) { results.push_back(ok); });
    UserCharacterDatabase::Inst().AddNewCharacter(1);
    UserCharacterDatabase::Inst().Save();

    services->LoadGameData([&](bool ok) {
        results.push_back(ok);
        if (ok) engine.ReloadScene();
    });
    RunReload();
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    const DateTime coolTime = engine.clock().Now().AddHours(5);
    EXPECT_EQ(StoredDatabase<UserInfoDatabase>()->cloudLoadCoolTime, coolTime);
    EXPECT_EQ(UserInfoDatabase::Inst().cloudLoadCoolTime, coolTime);
    EXPECT_FALSE(UserInfoDatabase::Inst().AllowCloudLoad());
    EXPECT_EQ(UserInfoDatabase::Inst().language, SystemLanguage::English);
    EXPECT_EQ(UserCharacterDatabase::Inst().characters.size(), savedRoster);
    EXPECT_EQ(DataBaseRoot::userDataBaseList.size(), 4u);
}

// Without a builder the request is refused in the log and the scene goes on.
TEST_F(SceneReloadTest, WithoutABuilderTheSceneStays) {
    engine.onReloadScene = nullptr;
    const MainSystem* before = MainSystem::Inst();
    std::vector<std::string> lines;
    engine.log().SetSink([&](const std::string& line) { lines.push_back(line); });
    engine.ReloadScene();
    engine.Run(2);
    EXPECT_EQ(MainSystem::Inst(), before);
    EXPECT_EQ(engine.sceneReloads(), 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("scene reload"), std::string::npos);
}

}  // namespace
}  // namespace ravenmark
