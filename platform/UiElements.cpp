/*
 * Carries out button clicks, clip starts and rectangle resizing for the interface elements, which
 * keep their own state and share none.
 */
#include "platform/UiElements.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace ravenmark {

Button::ListenerId Button::AddListener(std::function<void()> handler) {
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(handler));
    return id;
}

void Button::RemoveListener(ListenerId id) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
        listeners_.end());
}

// True means the press was accepted, even if no handler is registered.
bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    Invoke();
    return true;
}

void Button::Invoke() {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot)
        listener.second();
}

bool Animation::Play(const std::string& name) {
    // An unknown name leaves the running clip and its time as they were.
    if (std::none_of(clips.begin(), clips.end(), [&](const Clip& c) { return c.name == name; })) return false;
    current_ = name;
    time_ = 0.0f;
    return true;
}

float Animation::ClipLength(const std::string& name) const {
    for (const Clip& c : clips) {
        if (c.name == name) return c.length;
    }
    return 0.0f;
}

void RectLayout::SetSize(Vector2 size) {
    // Resizes about the centre: offsets 0 to 100 set to size 40 become 30 to 70.
    const Vector2 center = (offsetMin + offsetMax) * 0.5f;
    offsetMin = center - size * 0.5f;
    offsetMax = center + size * 0.5f;
}

}  // namespace ravenmark
