#pragma once
#include <functional>
#include <string>

#include "ui/BaseViewStatic.h"

namespace ravenmark {

// The loading screen. Start-up shows it at once and fades it out when the
// home screen is ready; FadeOpen covers a piece of work: fade in, run the
// work, and uncover it one frame later.
class LoadingView final : public ComponentOf<LoadingView, BaseViewStatic<LoadingView>> {
  public:
    Animation* ani = nullptr;
    std::string fadeInAniName = "LoadingViewOpen";
    std::string fadeOutName = "LoadingViewClose";
    std::function<void()> nextAction;  // the work a running fade will do

    // A call while a fade's work is still pending is logged and ignored; its
    // callback never runs.
    void FadeOpen(std::function<void()> action);
    // Restarts the fade-out and hides the screen when it ends.
    void FadeClose();
    bool isFading() const;

  private:
    void BuildView(ViewBuilder& self) override;
    void OnViewAwake() override;
    Routine FadeRoutine();
    Routine CloseRoutine();
    Routine PlayAndWait(std::string clip);

    RoutineHandle fadeRoutine_;
    RoutineHandle closeRoutine_;
};

}  // namespace ravenmark
