#pragma once
// Whether the selected deck of a battle mode may start a stage, and the message that refuses it.
#include "foundation/Enums.h"
#include "player/ActionResult.h"

namespace ravenmark {

struct StageData;

// In order: a stage must exist; the deck must hold a character; a SpiritEarth deck must cover the
// five positions and a Devildom deck the five elements (the normal element does not count).
ActionResult CheckStageStart(BattleModeType battleModeType, const StageData* stageData);

}  // namespace ravenmark
