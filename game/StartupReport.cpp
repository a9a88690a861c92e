/*
 * Replaces four start-up steps with wrappers that print the frame number and a description, then
 * run the step they replaced. The engine and the stream are held by reference, so both must
 * outlive the steps and the back-key subscription.
 */
#include "game/StartupReport.h"

#include <functional>

#include "game/startup/MainSystem.h"
#include "platform/BackKey.h"

namespace ravenmark {

void ReportStartup(Engine& engine, std::ostream& out) {
    StartupSteps& steps = MainSystem::Steps();
    auto report = [&engine, &out](const char* what, std::function<void()> step) {
        // The old step is copied in before the assignment replaces it, so the wrapper never calls
        // itself.
        return [&engine, &out, what, step] {
            // Flushed, so a program reading the report through a pipe sees each step as it comes.
            out << "frame " << engine.time().frameCount << ": " << what << "\n" << std::flush;
            // A step with nothing installed is still reported.
            if (step) step();
        };
    };
    steps.openLoading = report("loading screen shown", steps.openLoading);
    steps.openHome = report("home screen opened, texts localized", steps.openHome);
    steps.initializeLogin = report("game-service sign-in started", steps.initializeLogin);
    steps.fadeCloseLoading = report("loading screen fading out", steps.fadeCloseLoading);
}

int ReportBackKey(Engine& engine, std::ostream& out) {
    return BackKey::Subscribe(
        [&engine, &out] { out << "frame " << engine.time().frameCount << ": back key released\n"; });
}

}  // namespace ravenmark
