/*
 * Keeps one process-wide list of callbacks and runs them when the back key is released. Ids count
 * up from 1 and are not handed out again, so unsubscribing an id a second time matches nothing.
 */
#include "platform/BackKey.h"

#include <algorithm>

namespace ravenmark {
namespace {
BackKey::ListenerId nextId = 1;
bool releasing = false;
}  // namespace

std::vector<std::pair<BackKey::ListenerId, std::function<void()>>>& BackKey::Listeners() {
    static std::vector<std::pair<ListenerId, std::function<void()>>> listeners;
    return listeners;
}

BackKey::ListenerId BackKey::Subscribe(std::function<void()> listener) {
    const ListenerId id = nextId++;
    Listeners().emplace_back(id, std::move(listener));
    return id;
}

void BackKey::Unsubscribe(ListenerId id) {
    auto& listeners = Listeners();
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [id](const auto& entry) { return entry.first == id; }),
                    listeners.end());
}

void BackKey::Release() {
    if (releasing) return;
    // The destructor clears the flag even when a listener throws; otherwise later releases would
    // be ignored.
    struct Guard {
        Guard() { releasing = true; }
        ~Guard() { releasing = false; }
    } guard;
    // Iterating a copy keeps the loop valid while listeners change the real list.
    const auto snapshot = Listeners();
    for (const auto& entry : snapshot)
        entry.second();
}

}  // namespace ravenmark
