#pragma once
#include <functional>
#include <utility>

namespace ravenmark {

// Runs its action when it goes out of scope; in a routine, also when the
// routine is stopped, so a stopped routine leaves no flag set behind it.
class ScopeExit {
  public:
    explicit ScopeExit(std::function<void()> action) : action_(std::move(action)) {}
    ~ScopeExit() {
        if (action_) action_();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

  private:
    std::function<void()> action_;
};

}  // namespace ravenmark
