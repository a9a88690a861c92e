// The game. Until the desktop front end is built, it runs the start-up in the
// headless engine and reports what happened, frame by frame.
#include <iostream>

#include "foundation/DataBaseRoot.h"
#include "foundation/startup/GameScene.h"
#include "platform/headless/HeadlessEngine.h"

using namespace ravenmark;

int main() {
    HeadlessEngine engine;
    engine.log().SetSink([](const std::string& line) { std::cerr << line << "\n"; });
    InstallGameWiring();
    StartupSteps& steps = MainSystem::Steps();
    auto report = [&engine](const char* what, std::function<void()> step) {
        return [&engine, what, step] {
            std::cout << "frame " << engine.time().frameCount << ": " << what << "\n";
            if (step) step();
        };
    };
    steps.openLoading = report("loading screen shown", steps.openLoading);
    steps.openHome = report("home screen opened, texts localized", steps.openHome);
    steps.initializeLogin = report("game-service sign-in started", steps.initializeLogin);
    steps.fadeCloseLoading = report("loading screen fading out", steps.fadeCloseLoading);

    MainSystem* main = BuildGameScene(engine);
    engine.Run(5);
    std::cout << "tables loaded: " << (DataBaseRoot::IsGameDataLoaded ? "yes" : "no")
              << ", player databases: " << DataBaseRoot::userDataBaseList.size() << "\n"
              << "screen " << engine.display().width << "x" << engine.display().height << ", debug text: \""
              << main->debugText->text << "\"\n";
    engine.Quit();
    return 0;
}
