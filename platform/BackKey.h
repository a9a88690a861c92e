#pragma once
// The device's back key: Escape on a keyboard, the back button of a phone. The front end
// reports each release; the interface (the escape handling of its views) subscribes.
#include <functional>
#include <utility>
#include <vector>

namespace ravenmark {

class BackKey {
  public:
    using ListenerId = int;

    // Listeners run in the order they subscribed, over a snapshot taken at the release: a
    // listener removed during a release still hears that release, one added first hears the
    // next. A release from inside a listener is ignored, so one key press never closes two views.
    static ListenerId Subscribe(std::function<void()> listener);
    static void Unsubscribe(ListenerId id);
    static void Release();
    static size_t listenerCount() { return Listeners().size(); }

  private:
    static std::vector<std::pair<ListenerId, std::function<void()>>>& Listeners();
};

}  // namespace ravenmark
