#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

// A view's root when none is set: its child named "RootView", else its first
// child, else the view's own object.
inline GameObject* FindRootView(GameObject* owner) {
    if (GameObject* named = owner->Find("RootView")) return named;
    if (owner->childCount() > 0) return owner->child(0);
    return owner;
}

}  // namespace ravenmark
