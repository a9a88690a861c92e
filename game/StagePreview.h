#pragma once
// `ravenmark --battle MODE:STAGE`: opens straight into a battle with the player's current deck
// (or the first-run deck), so a stage can be watched and played by hand from the start.
#include <string>

#include "platform/Engine.h"

namespace ravenmark {

// Checks the mode and stage against the stage tables (loading them early) and arranges for the
// battle to start once the start-up has loaded the player's databases; false with the reason
// when the mode or stage is unknown. Call after the game scene is built.
bool OpenStagePreview(Engine& engine, const std::string& modeAndStage, std::string& error);
// One line on where the previewed battle stands: "battle: wave 2, 14 allied turns, in play".
std::string StagePreviewReport();

}  // namespace ravenmark
