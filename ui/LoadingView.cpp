/*
 * Covers the screen with a title and loading text, and runs fades as coroutines on the view. A
 * full fade plays in, runs the stored work, waits a frame, plays out and hides the root; a plain
 * close does only the last two steps. The pending work doubles as the guard against a second fade.
 */
#include "ui/LoadingView.h"

#include "platform/Engine.h"

namespace ravenmark {

void LoadingView::BuildView(ViewBuilder& self) {
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    root.AddImage("LoadingBack", Color{0.05f, 0.05f, 0.08f, 1.0f});
    root.Child("Title").Size(1200, 160).At(0, 80).AddText("ui_game_title", 96);
    root.Child("LoadingText").Size(800, 80).At(0, -160).AddText("ui_loading", 40);
    Animation* animation = root.object()->AddComponent<Animation>();
    // With these lengths a full fade takes about 0.5 s in, the work and one frame, then 0.5 s out.
    animation->AddClip(fadeInAniName, 0.5f);
    animation->AddClip(fadeOutName, 0.5f);
}

void LoadingView::OnViewAwake() {
    if (!ani) ani = rootView->GetComponent<Animation>();
}

// Asks the scheduler instead of testing nextAction, which is already empty during the fade-out.
bool LoadingView::isFading() const {
    Scheduler& scheduler = Engine::Current().scheduler();
    return scheduler.IsRunning(fadeRoutine_) || scheduler.IsRunning(closeRoutine_);
}

void LoadingView::FadeOpen(std::function<void()> action) {
    // This blocks only until the work is taken. During the fade-out nextAction is empty again, so
    // a new call gets through and restarts the fade.
    if (nextAction) {
        Engine::Current().log().Write(
            "LoadingView.FadeOpen: a fade is already running; this call is ignored");
        return;
    }
    Open();
    nextAction = std::move(action);
    // The new fade ends with its own fade-out; an earlier fade-out must not hide the screen under it.
    StopCoroutine(closeRoutine_);
    StopCoroutine(fadeRoutine_);
    fadeRoutine_ = StartCoroutine(FadeRoutine());
}

void LoadingView::FadeClose() {
    StopCoroutine(closeRoutine_);
    closeRoutine_ = StartCoroutine(CloseRoutine());
}

// The clip name is taken by value so the coroutine holds its own copy while suspended. Without an
// animation the length stays 0, and the callers still go on to their work and to Close.
Routine LoadingView::PlayAndWait(std::string clip) {
    float length = 0.0f;
    if (ani) {
        ani->Play(clip);
        length = ani->ClipLength(clip);
    }
    co_await WaitForSeconds(length);
}

Routine LoadingView::FadeRoutine() {
    co_await PlayAndWait(fadeInAniName);
    // Taken before the call, so the work may start a new fade of its own.
    std::function<void()> action = std::move(nextAction);
    // A moved-from std::function may still hold something, and FadeOpen's check needs it empty.
    nextAction = nullptr;
    if (action) action();
    co_await NextFrame{};
    co_await PlayAndWait(fadeOutName);
    Close();
}

Routine LoadingView::CloseRoutine() {
    co_await PlayAndWait(fadeOutName);
    Close();
}

}  // namespace ravenmark
