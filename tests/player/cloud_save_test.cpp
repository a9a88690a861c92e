/*
 * Drives the cloud save, load, sign-in and leaderboard paths of GoogleServiceSystem against a fake
 * service that calls back before returning, so results can be checked on the next line. A save
 * sends the listed databases as Base64 text; a load decodes that text, replaces the list in
 * DataBaseRoot and writes the databases to the preferences. The last two tests stand apart from
 * the fixture: one runs with no service set, the other uses the folder-based service with real
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/localservices/LocalFolderGameServices.h"
#include "player/GoogleServiceSystem.h"
#include "player/storage/Base64.h"
#include "player/storage/CloudDatabaseList.h"
#include "tests/player/PlayerFixture.h"

namespace ravenmark {
namespace {

// A service that answers at once and remembers what it was asked.
struct FakeServices final : GameServices {
    bool signedIn = true;
    bool signInSucceeds = true;
    bool openSucceeds = true;
    int signIns = 0;
    SavedGame stored{"Ravenmarch-HOLLIN", 0, "", {}, "h"};
    std::vector<uint8_t> data;
    int commits = 0;
    std::vector<std::pair<std::string, int64_t>> scores;

    bool IsAvailable() const override { return true; }
    void Initialize() override {}
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(bool)> done) override {
        ++signIns;
        // A failed sign-in leaves the service signed out, and the callback gets the same answer as
        // the flag.
        signedIn = signInSucceeds;
        done(signInSucceeds);
    }
    void SignOut() override { signedIn = false; }
    void OpenSavedGame(const std::string&, std::function<void(bool, SavedGame)> done) override {
        // The saved game is handed over even when opening fails, so the caller has to go by the
        // flag.
        done(openSucceeds, stored);
    }
    void CommitSavedGame(const SavedGame&, const std::vector<uint8_t>& bytes, int64_t played,
                         const std::string& d, std::function<void(bool)> done) override {
        // Bytes, play time and description are kept, so a later open and read return what the last
        // save wrote. The saved game passed in is ignored, as the fake holds just one.
        ++commits;
        data = bytes;
        stored.playedTimeTicks = played;
        stored.description = d;
        done(true);
    }
    void ReadSavedGame(const SavedGame&, std::function<void(bool, std::vector<uint8_t>)> done) override {
        done(true, data);
    }
    void PostLeaderboardScore(const std::string& id, int64_t score) override {
        scores.emplace_back(id, score);
    }
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
    void PostAchievementProgress(const std::string&, double) override {}
};

struct CloudSaveTest : PlayerFixture {
    // Not owned: GoogleServiceSystem holds the service from SetUp on, and the pointer is valid
    // until TearDown sets another.
    FakeServices* services = nullptr;
    GoogleServiceSystem* system = nullptr;
    std::vector<std::string> popups;
    // One entry per completion, so the tests check how often a callback ran as well as what it
    // reported.
    std::vector<bool> results;

    void SetUp() override {
        PlayerFixture::SetUp();
        auto fake = std::make_unique<FakeServices>();
        // The raw pointer has to be taken before the move, which leaves fake empty.
        services = fake.get();
        GoogleServiceSystem::SetServices(std::move(fake));
        GoogleServiceSystem::showTextPopup = [this](const std::string& text) { popups.push_back(text); };
        system = engine.scene().CreateObject("GoogleServiceSystem")->AddComponent<GoogleServiceSystem>();
        // The order of these loads fixes the listing order that the tests index into: player info
        // is entry 0 and inventory is entry 1.
        UserInfoDatabase::Load();
        UserInventoryDatabase::Load();
        UserCharacterDatabase::Load();
        UserBattleModeDatabase::Load();
    }
    void TearDown() override {
        GoogleServiceSystem::SetServices(nullptr);
        // The popup function captures this fixture and is held in a static, so it must be cleared
        // before the fixture is destroyed.
        GoogleServiceSystem::showTextPopup = nullptr;
        PlayerFixture::TearDown();
    }
    std::function<void(bool)> Record() {
        return [this](bool ok) { results.push_back(ok); };
    }
    void StorePayload(const std::string& text) { services->data.assign(text.begin(), text.end()); }
};

TEST_F(CloudSaveTest, SavingWhileSignedOutFailsAtOnceAndStartsASignIn) {
    services->signedIn = false;
    system->SaveGameData(Record());
    // The fake's sign-in succeeds here, yet the save still ends with a single false and no commit:
    // it is not resumed after the sign-in.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(services->signIns, 1);
    EXPECT_EQ(services->commits, 0);
    EXPECT_FALSE(system->cloudSaveCompleteAction);
}

TEST_F(CloudSaveTest, ASaveOverwritesALongerStoredPlayTimeAndRecordsTheCurrentOne) {
    engine.fixedClock().AddHours(2);
    // The stored game claims 100 hours against 2 hours on the clock. The save logs this but goes
    // ahead, and the stored play time drops to 2 hours.
    services->stored.playedTimeTicks = 100 * DateTime::TicksPerHour;
    system->SaveGameData(Record());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(services->commits, 1);
    EXPECT_EQ(services->stored.playedTimeTicks, 2 * DateTime::TicksPerHour);
    EXPECT_EQ(services->stored.description.rfind("Saved game at ", 0), 0u);
    EXPECT_TRUE(engine.log().Contains("저장되어있는 게 더 오래했는데 덮어쓰게? : "));
    // The payload is the Base64 text of the listed databases, in listing order.
    const auto list = DecodeCloudList(std::string(services->data.begin(), services->data.end()));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1]->PreferenceKey(), "UserInventoryDatabase");
}

TEST_F(CloudSaveTest, ASuccessfulLoadReplacesTheListSetsTheCoolDownAndWritesEverything) {
    UserInfoDatabase::Inst().AddMoneyPoint(MoneyType::Coin, 777);
    system->SaveGameData(Record());
    UserInfoDatabase::Inst().AddMoneyPoint(MoneyType::Coin, 1);  // played on after the save
    UserInfoDatabase* before = &UserInfoDatabase::Inst();
    // The count is taken after the save, so the check below sees just the commits made by the
    // load.
    const int commits = prefs().commitCount();

    system->LoadGameData(Record());
    // The first true comes from the save and the second from the load.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    ASSERT_EQ(DataBaseRoot::userDataBaseList.size(), 4u);
    auto* loaded = dynamic_cast<UserInfoDatabase*>(DataBaseRoot::userDataBaseList[0]);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, before);  // the game's own instance is untouched until the scene reloads
    EXPECT_EQ(loaded->GetMoneyPoint(MoneyType::Coin), 777);
    // The cool-down is set on the loaded copy, counted from the current clock, and blocks another
    // cloud load for five hours.
    EXPECT_EQ(loaded->cloudLoadCoolTime, engine.clock().Now().AddHours(5));
    EXPECT_FALSE(loaded->AllowCloudLoad());
    // All databases go out in one commit, so the store never holds a mix of old and loaded ones.
    EXPECT_EQ(prefs().commitCount(), commits + 1);
    // Decoding the committed text shows that the coins reached the store: 777 from the save, not
    // the 778 held in memory when the load began.
    EXPECT_EQ(DatabaseCodec<UserInfoDatabase>::Decode(prefs().committed().at("UserInfoDatabase"))
                  ->GetMoneyPoint(MoneyType::Coin),
              777);
    // After the reload, start-up reads what was written.
    UserInfoDatabase::Load();
    EXPECT_EQ(UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin), 777);
}

// A saved game that lists the player info twice (stale copy first, as a game that registered its
// databases on every start wrote them): the later copy is loaded and keeps the cool-down.
TEST_F(CloudSaveTest, ALoadOfAListWithADatabaseTwiceKeepsTheLaterCopyAndItsCoolDown) {
    UserInfoDatabase stale = UserInfoDatabase::Inst();
    stale.AddMoneyPoint(MoneyType::Coin, 5);
    UserInfoDatabase::Inst().AddMoneyPoint(MoneyType::Coin, 900);
    // The payload lists five databases: the stale info with 5 coins, then the four registered
    // ones, whose info has 900. After the load four remain, and the info has 900.
    std::vector<UserDataBase*> twice = {&stale};
    twice.insert(twice.end(), DataBaseRoot::userDataBaseList.begin(), DataBaseRoot::userDataBaseList.end());
    StorePayload(EncodeCloudList(twice));

    system->LoadGameData(Record());
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(DataBaseRoot::userDataBaseList.size(), 4u);
    const auto stored = DatabaseCodec<UserInfoDatabase>::Decode(prefs().committed().at("UserInfoDatabase"));
    EXPECT_EQ(stored->GetMoneyPoint(MoneyType::Coin), 900);
    EXPECT_EQ(stored->cloudLoadCoolTime, engine.clock().Now().AddHours(5));
}

TEST_F(CloudSaveTest, AnUndecodablePayloadChangesNothingAndTellsThePlayer) {
    const std::vector<UserDataBase*> listed = DataBaseRoot::userDataBaseList;
    const auto stored = prefs().All();
    // The payloads fail at different depths: the first is valid Base64 whose bytes are no stream,
    // the second is not Base64 at all, and the last two decode further but have the wrong content.
    for (const std::string& payload :
         {Base64Encode({1, 2, 3, 4}), std::string("not base64!"),
          DatabaseCodec<UserInfoDatabase>::Encode(UserInfoDatabase::Inst()),  // a stream, but not a list
          EncodeCloudList({&UserBattleModeDatabase::Inst()})}) {              // a list without player info
        popups.clear();
        results.clear();
        StorePayload(payload);
        system->LoadGameData(Record());
        EXPECT_EQ(results, std::vector<bool>{false}) << payload;
        EXPECT_EQ(popups, std::vector<std::string>{"클라우드 불러오기에 문제가 있습니다."});
        // This compares pointers, so the very same instances must still be listed, not equal
        // copies of them.
        EXPECT_EQ(DataBaseRoot::userDataBaseList, listed);
        EXPECT_EQ(prefs().All(), stored);
    }
}

TEST_F(CloudSaveTest, AFailedOpenEndsWithOneFailedCompletion) {
    services->openSucceeds = false;
    system->LoadGameData(Record());
    system->SaveGameData(Record());
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    // A failed open is reported through the callback alone, unlike an undecodable payload, which
    // also raises a popup.
    EXPECT_TRUE(popups.empty());
}

TEST_F(CloudSaveTest, AFailedSignInShowsTheMessageAndSkipsTheCallback) {
    services->signedIn = false;
    services->signInSucceeds = false;
    bool called = false;
    system->LoginGPGS([&](bool) { called = true; });
    // On a failed sign-in the callback is not run with false; it is not run at all, so a caller
    // cannot wait for it.
    EXPECT_FALSE(called);
    EXPECT_EQ(popups, std::vector<std::string>{"GPGS Login Failed"});
}

TEST_F(CloudSaveTest, TheLeaderboardButtonSignsInAndPostsTheClearedStageTotal) {
    services->signedIn = false;
    UserBattleModeDatabase::Inst().AddHighestStageNum(BattleModeType::Adventure, 4);
    UserBattleModeDatabase::Inst().AddHighestStageNum(BattleModeType::Devildom, 2);
    system->ShowLeaderboardUI();
    // One press both signs in and posts a single score, the sum over the battle modes: 4 + 2 = 6.
    ASSERT_EQ(services->scores.size(), 1u);
    EXPECT_EQ(services->scores[0].second, 6);
}

TEST(NotMobileServicesTest, EveryServiceCallDoesNothing) {
    HeadlessEngine engine;
    // A plain TEST has no fixture to reset the player databases, so it does so itself before and
    // after.
    ForgetPlayerDatabases();
    GoogleServiceSystem::SetServices(nullptr);
    auto* system = engine.scene().CreateObject("s")->AddComponent<GoogleServiceSystem>();
    bool called = false;
    system->LoginGPGS([&](bool) { called = true; });
    system->ShowLeaderboardUI();
    system->ShowAchievementsUI();
    system->PostLeaderboardScore("board", 3);
    std::vector<bool> results;
    system->SaveGameData([&](bool ok) { results.push_back(ok); });
    EXPECT_FALSE(called);
    // Without a service a save still completes, with false, while the login above drops its
    // callback.
    EXPECT_EQ(results, std::vector<bool>{false});
    ForgetPlayerDatabases();
}

TEST(LocalFolderServicesTest, KeepsTheSavedGameAndOpensTheLongestPlayedCopy) {
    // The process id keeps test runs at the same time out of each other's folder, and the removal
    // below clears leftovers from an earlier one.
    const std::string folder = ::testing::TempDir() + "ravenmark-cloud-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    FixedClock clock(DateTime::FromCivil(2026, 1, 1));
    LocalFolderGameServices services(folder, clock);
    services.SignIn([](bool) {});
    SavedGame game;
    services.OpenSavedGame("Ravenmarch-HOLLIN", [&](bool ok, SavedGame g) {
        ASSERT_TRUE(ok);
        game = g;
    });
    bool committed = false;
    services.CommitSavedGame(game, {'A', 'B'}, 50, "first", [&](bool ok) { committed = ok; });
    ASSERT_TRUE(committed);
    // A sync tool's conflicting copy that was played longer.
    std::ofstream(folder + "/Ravenmarch-HOLLIN (conflict).save") << "CD";
    // Each temporary stream closes at the end of its statement, so both files are complete on disk
    // before the game is opened again.
    std::ofstream(folder + "/Ravenmarch-HOLLIN (conflict).meta.json") << R"({"playedTimeTicks": 90})";
    services.OpenSavedGame("Ravenmarch-HOLLIN", [&](bool, SavedGame g) { game = g; });
    // The copy with 90 ticks wins over the committed one with 50, and the read below must return
    // that copy's bytes, not the committed A and B.
    EXPECT_EQ(game.playedTimeTicks, 90);
    std::vector<uint8_t> read;
    services.ReadSavedGame(game, [&](bool ok, std::vector<uint8_t> bytes) {
        EXPECT_TRUE(ok);
        read = bytes;
    });
    EXPECT_EQ(read, (std::vector<uint8_t>{'C', 'D'}));

    services.PostLeaderboardScore("board", 5);
    services.PostLeaderboardScore("board", 3);
    // The board keeps the best score: posting 3 after 5 leaves 5.
    EXPECT_EQ(services.Leaderboard().at("board"), 5);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ravenmark
