#pragma once
#include <functional>
#include <vector>

#include "foundation/Singletons.h"
#include "platform/BackKey.h"

namespace ravenmark {

// One open closable view's close operation. Two are the same when they close
// the same view.
struct EscapeAction {
    const void* view = nullptr;
    std::function<void()> close;
};

// The back key (Escape on a desktop, the back button on a phone): each release
// closes the most recently opened closable view, or, with none open, offers to
// quit through the quit pop-up.
class EscapeSystem final : public ComponentOf<EscapeSystem, SimpleStaticSerializedMono<EscapeSystem>> {
  public:
    std::vector<EscapeAction> escapeActions;  // the latest last

    // Adds the close operation unless the view is already listed.
    void AddView(EscapeAction action);
    void RemoveView(const void* view);
    bool Contains(const void* view) const;

    // One release of the back key.
    void OnBackKeyReleased();

    void OnEnable() override;
    void OnDisable() override;

    EscapeSystem() = default;
    // The copy of an instanced system listens for itself once it is enabled.
    EscapeSystem(const EscapeSystem& other) : ComponentOf(other), escapeActions(other.escapeActions) {}
    EscapeSystem& operator=(const EscapeSystem&) = delete;
    // A scene torn down without its hooks must not leave a listener behind.
    ~EscapeSystem() override { BackKey::Unsubscribe(backKeyListener_); }

  private:
    BackKey::ListenerId backKeyListener_ = 0;
};

}  // namespace ravenmark
