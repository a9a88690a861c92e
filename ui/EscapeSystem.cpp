#include "ui/EscapeSystem.h"

#include <algorithm>

#include "ui/LockView.h"
#include "ui/popups/EscapePopupView.h"

namespace ravenmark {

void EscapeSystem::AddView(EscapeAction action) {
    // A listed view keeps its place: with A, B listed, adding A again leaves B as the next to
    // close.
    if (Contains(action.view)) return;
    escapeActions.push_back(std::move(action));
}

void EscapeSystem::RemoveView(const void* view) {
    escapeActions.erase(std::remove_if(escapeActions.begin(), escapeActions.end(),
                                       [view](const EscapeAction& a) { return a.view == view; }),
                        escapeActions.end());
}

bool EscapeSystem::Contains(const void* view) const {
    return std::any_of(escapeActions.begin(), escapeActions.end(),
                       [view](const EscapeAction& a) { return a.view == view; });
}

void EscapeSystem::OnBackKeyReleased() {
    // The lock screen holds the game while a cloud save or load runs: nothing closes under it,
    // and no quit pop-up opens unseen beneath it.
    if (const LockView* lock = LockView::Inst(); lock && lock->IsActive()) return;
    if (escapeActions.empty()) {
        if (EscapePopupView* quit = EscapePopupView::Inst()) quit->Open();
        return;
    }
    // A copy: the close operation removes its own entry while it runs.
    const std::function<void()> close = escapeActions.back().close;
    close();
}

void EscapeSystem::OnEnable() {
    backKeyListener_ = BackKey::Subscribe([this] { OnBackKeyReleased(); });
}

void EscapeSystem::OnDisable() {
    BackKey::Unsubscribe(backKeyListener_);
    // Reset so that the destructor does not pass the old id to Unsubscribe again.
    backKeyListener_ = 0;
}

}  // namespace ravenmark
