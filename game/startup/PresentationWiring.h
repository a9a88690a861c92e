#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

// Points the start-up's loading steps at the loading screen and the sound
// service at the player's sound switches.
void InstallPresentationWiring();

// The presentation services and the interface's own systems, each on a child of `systemRoot`.
void BuildPresentationSystems(GameObject* systemRoot);

// The home frame behind every screen, then the pop-ups, the lock screen and the
// loading screen above them. Screens created on the canvas before this call lie
// between the frame and the pop-ups.
void BuildInterfaceViews(GameObject* canvas);

// Moves the pop-ups, the lock screen and the loading screen above everything built on the canvas
// since, in the order BuildInterfaceViews made them.
void RaiseInterfaceViews(GameObject* canvas);

}  // namespace ravenmark
