#include <gtest/gtest.h>

#include "foundation/DataBaseRoot.h"
#include "foundation/ILateStart.h"
#include "game/startup/MainSystem.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

struct Probe final : ComponentOf<Probe>, ILateStart {
    std::vector<std::string>* events = nullptr;
    void LateStart() override { events->push_back("late:" + gameObject()->name); }
};

// Save only sets the key in the preferences and does not commit, so the tests can count saves and
// commits apart.
struct FakeDatabase final : UserDataBase {
    std::string key;
    int saves = 0;
    explicit FakeDatabase(std::string k) : key(std::move(k)) {}
    void Save() override {
        ++saves;
        Engine::Current().preferences().SetString(key, "saved");
    }
    std::string PreferenceKey() const override { return key; }
};

// Records the start-up steps by frame; the databases are stand-ins that list
// themselves as the real ones do.
struct StartupTest : ::testing::Test {
    HeadlessEngine engine;
    std::vector<std::string> events;
    std::vector<std::unique_ptr<FakeDatabase>> databases;

    void SetUp() override {
        DataBaseRoot::Reset();
        // The step's name is copied into the function it returns, while the frame number is read
        // only when the step runs.
        auto at = [this](std::string what) {
            return [this, what] { events.push_back(what + "@" + std::to_string(engine.time().frameCount)); };
        };
        DataBaseRoot::gameDataLoaders = {at("tables")};
        DataBaseRoot::userDataLoaders = {[this] {
            events.push_back("users@" + std::to_string(engine.time().frameCount));
            for (const char* key : {"UserInfoDatabase", "UserInventoryDatabase", "UserCharacterDatabase",
                                    "UserBattleModeDatabase"}) {
                databases.push_back(std::make_unique<FakeDatabase>(key));
                // The list holds bare pointers; the fixture owns the databases, so TearDown must
                // reset the list before they are destroyed.
                DataBaseRoot::userDataBaseList.push_back(databases.back().get());
            }
        }};
        MainSystem::Steps() =
            StartupSteps{at("loading"),
                         at("home"),
                         at("login"),
                         at("fade"),
                         [](const std::string& key) { return key.empty() ? key : "T(" + key + ")"; },
                         {}};
    }
    void TearDown() override {
        DataBaseRoot::Reset();
        DataBaseRoot::gameDataLoaders.clear();
        DataBaseRoot::userDataLoaders.clear();
        MainSystem::Steps() = {};
    }
    // The component is made from a filled-in copy, so its event list is set before LateStart can
    // run.
    Probe* AddProbe(GameObject* o) {
        Probe p;
        p.events = &events;
        return o->AddComponent<Probe>(p);
    }
};

TEST_F(StartupTest, StepsRunOneFrameApart) {
    GameObject* canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->CreateChild("Title")->AddComponent<Text>()->text = "home_title";
    GameObject* system = engine.scene().CreateObject("System");
    AddProbe(system->CreateChild("Sound"));
    MainSystem* main = system->AddComponent<MainSystem>();
    // No frame has run yet: the roots, the debug text and the display settings are in place as
    // soon as the component is added.
    EXPECT_EQ(MainSystem::Inst(), main);
    EXPECT_EQ(main->uiViewRoot, canvas);
    EXPECT_EQ(main->systemRoot, system);
    EXPECT_EQ(main->debugText->gameObject()->name, "TextDebug");
    EXPECT_EQ(engine.display().height, 1080);
    EXPECT_TRUE(engine.display().neverSleep);
    EXPECT_EQ(engine.time().targetFrameRate, 60);

    engine.Run(5, 0.05f);
    // The tables come before the users within frame 1, and LateStart follows both, so it can rely
    // on loaded data.
    EXPECT_EQ(events, (std::vector<std::string>{"loading@0", "tables@1", "users@1", "late:Sound", "home@2",
                                                "login@3", "fade@4"}));
    EXPECT_EQ(canvas->Find("Title")->GetComponent<Text>()->text, "T(home_title)");
    EXPECT_EQ(main->debugText->text, "0.2 / ");
    EXPECT_EQ(DataBaseRoot::userDataBaseList.size(), 4u);
}

TEST_F(StartupTest, SceneFieldsAreKeptAndBothRootsGetLateStart) {
    // A narrower display gets a lower height, 603 here against 1080 in the test above.
    engine.display().width = 1080;
    GameObject* shared = engine.scene().CreateObject("Shared");
    GameObject* inner = shared->CreateChild("Inner");
    // LateStart must reach objects that are inactive as well.
    inner->SetActive(false);
    AddProbe(inner);
    Text* debug = engine.scene().CreateObject("MyDebug")->AddComponent<Text>();
    GameObject* holder = engine.scene().CreateObject("Holder");
    holder->SetActive(false);  // fields are set before the component wakes
    MainSystem* main = holder->AddComponent<MainSystem>();
    main->systemRoot = shared;
    main->uiViewRoot = shared;
    main->debugText = debug;
    holder->SetActive(true);
    EXPECT_EQ(engine.display().height, 603);
    engine.Run(2);
    EXPECT_EQ(main->systemRoot, shared);
    EXPECT_EQ(main->debugText, debug);
    // The same object is both the system root and the view root, and each root is walked in turn,
    // so the probe is called twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), "late:Inner"), 2);
}

TEST_F(StartupTest, PausingAfterTheFirstFrameSavesAllAndCommits) {
    engine.scene().CreateObject("System")->AddComponent<MainSystem>();
    engine.Frame(0.02f);
    engine.Pause(true);
    // One key for each of the four databases.
    EXPECT_EQ(engine.memoryPreferences().committed().size(), 4u);
    for (const auto& db : databases)
        EXPECT_EQ(db->saves, 1);
    engine.Pause(false);  // resuming saves nothing
    engine.Quit();
    for (const auto& db : databases)
        EXPECT_EQ(db->saves, 2);
    // One commit for each round of saving, on pause and on quit, though eight saves were made.
    EXPECT_EQ(engine.memoryPreferences().commitCount(), 2);
}

TEST_F(StartupTest, GameDataLoadsOnceEvenAfterAFailure) {
    int attempts = 0;
    DataBaseRoot::gameDataLoaders = {[&] {
        ++attempts;
        throw std::runtime_error("broken table");
    }};
    EXPECT_THROW(DataBaseRoot::LoadGameData(), std::runtime_error);
    // The first call counts as the load even though it threw, so this one returns without running
    // the loader or throwing again.
    DataBaseRoot::LoadGameData();
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(DataBaseRoot::IsGameDataLoaded);
}

TEST(SingletonTest, LastCreatedWinsAndDestroyedReadsNull) {
    HeadlessEngine engine;
    struct Service final : ComponentOf<Service, SimpleStaticMono<Service>> {};
    EXPECT_EQ(Service::Inst(), nullptr);
    Service* first = engine.scene().CreateObject("a")->AddComponent<Service>();
    Service* second = engine.scene().CreateObject("b")->AddComponent<Service>();
    EXPECT_EQ(Service::Inst(), second);
    EXPECT_FALSE(first->gameObject()->destroyed());
    engine.scene().Destroy(second->gameObject());
    // It reads null at once, without falling back to the first service, which is still alive.
    EXPECT_EQ(Service::Inst(), nullptr);
    engine.Frame(0.1f);
    EXPECT_EQ(Service::Inst(), nullptr);

    struct Table {
        int loads = 0;
    };
    // Each call returns the same object, so the increment is seen by the next one.
    SimpleStaticClass<Table>::Inst().loads++;
    EXPECT_EQ(SimpleStaticClass<Table>::Inst().loads, 1);
}

}  // namespace
}  // namespace ravenmark
