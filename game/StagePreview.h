#pragma once
// `ravenmark --battle MODE:STAGE`: opens straight into a battle with the player's current deck
// (or the first-run deck). The battle controller stages it; until the controller offers a way to
// start a stage from outside the stage screen, this says so and the program exits.
#include <string>

#include "platform/Engine.h"

namespace ravenmark {

// Starts the battle in the engine's scene (after the game scene is built); false with the reason
// when the mode or stage is unknown or the battle cannot be started in this build.
bool OpenStagePreview(Engine& engine, const std::string& modeAndStage, std::string& error);

}  // namespace ravenmark
