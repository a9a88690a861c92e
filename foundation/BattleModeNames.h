#pragma once
// The battle modes by the names that options, battle records and reports write ("Adventure").
#include <optional>
#include <string_view>

#include "foundation/Enums.h"

namespace ravenmark {

// "None" for a value that names no mode.
const char* BattleModeName(BattleModeType mode);
// Nothing when no mode has the name.
std::optional<BattleModeType> BattleModeByName(std::string_view name);
// Every name, in the order of the stored values: "Adventure, MiddleEarth, ..., Devildom".
const char* BattleModeNameList();

}  // namespace ravenmark
