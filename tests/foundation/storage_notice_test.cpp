#include <gtest/gtest.h>

#include <map>

#include "foundation/DataBaseRoot.h"
#include "game/startup/GameScene.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UnreadableDataNotice.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {
namespace {

// The game started on a preference store in a given state: what the player is told, and what
// reaches storage.
struct StorageNoticeTest : ::testing::Test {
    std::unique_ptr<HeadlessEngine> engine;

    void Start(StorageState storage, const std::map<std::string, std::string>& stored = {}) {
        Forget();
        engine = std::make_unique<HeadlessEngine>(HeadlessOptions{.storage = std::move(storage)});
        for (const auto& [key, value] : stored)
            engine->memoryPreferences().SetString(key, value);
        InstallGameWiring();
        BuildGameScene(*engine);
        engine->Run(5);
    }
    void TearDown() override {
        engine.reset();
        Forget();
    }
    // The wiring registers its loaders again on every start.
    static void Forget() {
        DataBaseRoot::Reset();
        DataBaseRoot::gameDataLoaders.clear();
        DataBaseRoot::userDataLoaders.clear();
        UnreadableDataNotice::Raised().clear();
    }
    std::string PopupText() const {
        SimpleTextPopupView* popup = SimpleTextPopupView::Inst();
        return popup && popup->IsActive() ? popup->displayText->text : "";
    }
};

TEST_F(StorageNoticeTest, AStoreThatCannotBeWrittenIsToldAndNoSaveClaimsToSucceed) {
    Start({.cannotSave = "/ro/ravenmark: the data folder cannot be written: Read-only file system"});
    // The player sees a Korean sentence saying that data cannot be saved, together with the
    // system's own reason.
    EXPECT_NE(PopupText().find("데이터를 저장할 수 없어"), std::string::npos);
    EXPECT_NE(PopupText().find("Read-only file system"), std::string::npos);
    EXPECT_TRUE(engine->log().Contains("cannot save, playing from memory"));
    // The game plays from memory: the databases are loaded, but no commit succeeds.
    EXPECT_EQ(DataBaseRoot::userDataBaseList.size(), 4u);
    const CommitResult saved = DataBaseRoot::SaveUserDataAll();
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error.find("Read-only file system"), std::string::npos);
    engine->Quit();
    // Quitting must not write either: nothing has reached the committed data and the count of
    // commits is still zero.
    EXPECT_TRUE(engine->memoryPreferences().committed().empty());
    EXPECT_EQ(engine->preferences().commitCount(), 0);
}

TEST_F(StorageNoticeTest, AWholeStoreThatCouldNotBeReadIsToldWithWhereItsCopyIsKept) {
    Start({.unreadable = "/home/p/ravenmark/preferences.json: not a JSON object of strings",
           .keptAt = "/home/p/ravenmark/preferences.json.unreadable.2"});
    // The assertion is fatal because the next line indexes the list.
    ASSERT_EQ(UnreadableDataNotice::Raised().size(), 1u);
    const UnreadableData& notice = UnreadableDataNotice::Raised()[0];
    EXPECT_TRUE(notice.wholeStore);
    // For a whole store the backup key holds the path of the file kept aside, and the popup shows
    // that path to the player as well.
    EXPECT_EQ(notice.backupKey, "/home/p/ravenmark/preferences.json.unreadable.2");
    EXPECT_NE(PopupText().find("저장된 데이터를 읽을 수 없어 처음 상태로 시작합니다."), std::string::npos);
    EXPECT_NE(PopupText().find("preferences.json.unreadable.2"), std::string::npos);
    // Saving works again from the defaults.
    EXPECT_TRUE(DataBaseRoot::SaveUserDataAll());
}

// One database that cannot be read starts from its defaults; the others keep the player's data.
// The first screen names the data that was reset and the key its unreadable copy is kept under.
TEST_F(StorageNoticeTest, AnUnreadableDatabaseIsNamedWithWhereItsCopyIsKept) {
    Start({}, {{"UserCharacterDatabase", "bm90IGEgc3RyZWFt"}, {"UserCharacterDatabase.unreadable", "older"}});
    ASSERT_EQ(UnreadableDataNotice::Raised().size(), 1u);
    const std::string text = PopupText();
    EXPECT_NE(text.find("저장된 데이터를 읽을 수 없어 처음 상태로 시작합니다."), std::string::npos) << text;
    EXPECT_NE(text.find("초기화된 데이터: 캐릭터와 덱"), std::string::npos) << text;
    EXPECT_NE(text.find("\"UserCharacterDatabase.unreadable.2\""), std::string::npos) << text;
    EXPECT_EQ(engine->preferences().GetString("UserCharacterDatabase.unreadable.2"), "bm90IGEgc3RyZWFt");
    EXPECT_EQ(engine->preferences().GetString("UserCharacterDatabase.unreadable"), "older");
}

TEST_F(StorageNoticeTest, AHealthyStoreTellsNothing) {
    Start({});
    EXPECT_TRUE(UnreadableDataNotice::Raised().empty());
    EXPECT_EQ(PopupText(), "");
}

}  // namespace
}  // namespace ravenmark
