/*
 * Matches a handler by target address and exact method name, and fires from a copied list.
 */
#include "battle/EventList.h"

#include <algorithm>

namespace ravenmark {

bool EventList::Remove(const void* target, const std::string& method) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [&](const Handler& h) { return h.target == target && h.method == method; });
    if (it == handlers_.end()) return false;
    // Erasing keeps the others in their order, which is their firing order.
    handlers_.erase(it);
    return true;
}

void EventList::Invoke() const {
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot)
        h.call();
}

}  // namespace ravenmark
