// The game. By default it opens the window and runs the game scene; --headless runs the
// start-up without drawing and reports it; --screenshot and --bench draw offscreen.
#include <iostream>
#include <optional>

#include "battle/BattleModeView.h"
#include "foundation/DataBaseRoot.h"
#include "game/BattleRecords.h"
#include "game/BattleReplay.h"
#include "game/BenchBattlefield.h"
#include "game/GameOptions.h"
#include "game/StagePreview.h"
#include "game/StartupReport.h"
#include "game/startup/GameScene.h"
#include "platform/BackKey.h"
#include "platform/headless/HeadlessEngine.h"
#ifdef RAVENMARK_HAS_DESKTOP
#include "platform/desktop/DataHome.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/DesktopEngine.h"
#include "platform/localservices/ConfirmedPurchases.h"
#include "platform/localservices/LocalFolderGameServices.h"
#include "platform/localservices/SimulatedRewardedAds.h"
#include "player/GoogleServiceSystem.h"
#include "screens/shop/ShopView.h"
#endif

using namespace ravenmark;

namespace {

constexpr double kCloudAnswerSeconds = 0.8;

// --battle: false, with the reason on standard error, for an unknown mode or stage.
bool OpenBattle(Engine& engine, const std::string& modeAndStage) {
    std::string error;
    bool opened = false;
    try {
        opened = OpenStagePreview(engine, modeAndStage, error);
    } catch (const std::exception& e) {
        error = e.what();  // a content file that cannot be read names itself
    }
    if (!opened) std::cerr << "ravenmark: " << error << "\n";
    return opened;
}

int RunHeadless(const GameOptions& options) {
    // In memory unless a data folder is named: a report run never touches the player's save.
    HeadlessOptions headless;
    if (!options.dataHome.empty()) headless.preferencesPath = options.dataHome + "/preferences.json";
    if (options.seed != 0) headless.seed = options.seed;
    HeadlessEngine engine(headless);
    engine.log().SetSink([](const std::string& line) { std::cerr << line << "\n"; });
    InstallGameWiring();
    ReportStartup(engine, std::cout);
    MainSystem* main = StartGameScene(engine);
    if (!options.battle.empty() && !OpenBattle(engine, options.battle)) return 2;
    engine.Run(options.FramesToRun());
    main = MainSystem::Inst();  // the scene may have been built again since
    std::cout << "tables loaded: " << (DataBaseRoot::IsGameDataLoaded ? "yes" : "no")
              << ", player databases: " << DataBaseRoot::userDataBaseList.size() << "\n"
              << "screen " << engine.display().width << "x" << engine.display().height << ", debug text: \""
              << main->debugText->text << "\"\n";
    if (!options.battle.empty()) std::cout << StagePreviewReport() << "\n";
    engine.Quit();
    return 0;
}

#ifdef RAVENMARK_HAS_DESKTOP
int RunDesktop(const GameOptions& options) {
    const bool offscreen = !options.screenshot.empty() || options.bench;
    // A screenshot that cannot be written is refused before any frame runs.
    if (!options.screenshot.empty()) {
        if (const std::string problem = ScreenshotPathProblem(options.screenshot); !problem.empty()) {
            std::cerr << "ravenmark: " << problem << "\n";
            return 2;
        }
    }
    DesktopServicesOptions services;
    services.sound = !offscreen;
    services.dataHome = options.dataHome;
    services.seed = options.seed;
    // A replayed battle gives its rewards to a player of its own: the player's save is never
    // touched.
    std::unique_ptr<BattleReplay> replay;
    if (!options.replay.empty()) {
        try {
            replay = BattleReplay::Load(options.replay, services.contentRoot);
        } catch (const std::exception& e) {
            std::cerr << "ravenmark: " << e.what() << "\n";
            return 2;
        }
    }
    // Screenshots, benchmarks and replays start from a fresh player in a folder of their own,
    // unless one is named; it outlives the engine, which saves into it on the way out.
    std::optional<ScratchDataHome> scratch;
    if ((offscreen || replay) && services.dataHome.empty()) {
        scratch.emplace();
        if (scratch->path().empty()) {
            std::cerr << "ravenmark: " << scratch->error() << "\n";
            return 1;
        }
        services.dataHome = scratch->path();
    }
    DesktopEngine engine(services);
    engine.log().SetSink([](const std::string& line) { std::cerr << line << "\n"; });
    DesktopAppOptions appOptions;
    appOptions.offscreen = offscreen;
    appOptions.fontPath = options.font;
    DesktopApp app(engine, appOptions);
    if (!app.ok()) {
        std::cerr << "ravenmark: " << app.error() << "\n";
        return 1;
    }
    for (const std::string& warning : app.warnings())
        std::cerr << "ravenmark: " << warning << "\n";
    if (!options.input.empty()) {
        try {
            InputScript script = InputScript::Load(options.input);
            script.CheckWithin(options.FramesToRun(), options.input);
            app.SetScript(std::move(script));
        } catch (const std::exception& e) {
            std::cerr << "ravenmark: " << e.what() << "\n";
            return 2;
        }
    }
    const int backKey = ReportBackKey(engine, std::cout);
    if (options.bench) {
        BuildBenchBattlefield(engine);
        app.RunFrames(options.FramesToRun());
        const FrameStats& stats = app.frameStats();
        std::cout << "frames " << stats.count() << ", frame time median " << stats.Median() << " ms, 95th "
                  << stats.Percentile(0.95) << " ms, worst " << stats.Worst() << " ms\n";
    } else {
        // On the desktop the saved game lives in a folder beside the preferences (a synced
        // folder works as the cloud). Screenshots and benchmarks stay off every service unless
        // they are given a data folder of their own, whose "cloud" the scripts then use.
        if (!engine.dataHome().empty() && (!offscreen || !options.dataHome.empty()) && !replay) {
            // Its answers take a moment, as a network's do: the lock screen shows while they come.
            GoogleServiceSystem::SetServices(std::make_unique<LocalFolderGameServices>(
                engine.dataHome() + "/cloud", engine.clock(), kCloudAnswerSeconds));
        }
        // No ad network or store on the desktop: a video is a countdown on screen and a purchase
        // a question the player answers; screenshots and input scripts play them as well.
        ShopView::SetServices(
            {std::make_unique<SimulatedRewardedAds>(), std::make_unique<ConfirmedPurchases>()});
        InstallGameWiring();
        ReportStartup(engine, std::cout);
        MainSystem::showDebugText = options.debug;
        // Every build of the scene (a reload too) keeps the records of its battles.
        StartGameScene(engine, [&engine, contentRoot = services.contentRoot](MainSystem&) {
            if (BattleModeView* battle = BattleModeView::Inst(); battle && !engine.dataHome().empty())
                KeepBattleRecords(*battle, engine.dataHome() + "/battles", contentRoot);
        });
        if (!options.battle.empty() && !OpenBattle(engine, options.battle)) {
            BackKey::Unsubscribe(backKey);
            return 2;
        }
        if (replay) {
            app.SetBeforeStep([&engine, &replay] { replay->BeforeStep(engine); });
            app.SetPressGate([&replay] { return !replay->playing(); });
        }
        if (offscreen)
            app.RunFrames(options.FramesToRun());
        else
            app.Run();
    }
    if (replay) {
        const std::string& verdict = replay->verdict();
        std::cout << "replay: " << (verdict.empty() ? "the battle had not ended" : verdict) << "\n";
    }
    int status = 0;
    if (!options.screenshot.empty()) {
        std::string error;
        if (app.SaveScreenshot(options.screenshot, error)) {
            std::cout << "screenshot of frame " << app.framesRun() << " written to " << options.screenshot
                      << "\n";
        } else {
            std::cerr << "ravenmark: " << error << "\n";
            status = 1;
        }
    }
    // The quit path saves the player's data; closing the window has run it already.
    engine.Quit();
    BackKey::Unsubscribe(backKey);
    return status;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseGameOptions(argc, argv, error);
    if (!options) {
        std::cerr << "ravenmark: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << GameUsage();
        return 0;
    }
    if (options->headless) return RunHeadless(*options);
#ifdef RAVENMARK_HAS_DESKTOP
    return RunDesktop(*options);
#else
    std::cerr << "ravenmark: this build has no desktop front end (SDL2 was not found); use --headless\n";
    return 2;
#endif
}
