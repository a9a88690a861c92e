/*
 * Converts battle modes to names and back by searching one table in both directions.
 */
#include "foundation/BattleModeNames.h"

#include <utility>

namespace ravenmark {
namespace {

// None has no row, so it becomes "None" through the fallback, but looking up "None" gives nothing.
constexpr std::pair<const char*, BattleModeType> kModes[] = {{"Adventure", BattleModeType::Adventure},
                                                             {"MiddleEarth", BattleModeType::MiddleEarth},
                                                             {"Boss", BattleModeType::Boss},
                                                             {"Dungeon", BattleModeType::Dungeon},
                                                             {"SpiritEarth", BattleModeType::SpiritEarth},
                                                             {"Devildom", BattleModeType::Devildom}};

}  // namespace

const char* BattleModeName(BattleModeType mode) {
    for (const auto& [name, m] : kModes)
        if (m == mode) return name;
    return "None";
}

// The match is exact, including case: "Boss" is found, "boss" is not.
std::optional<BattleModeType> BattleModeByName(std::string_view name) {
    for (const auto& [n, mode] : kModes)
        if (name == n) return mode;
    return std::nullopt;
}

// Written out by hand, so a mode added to the table must be added here too, in the same place.
const char* BattleModeNameList() {
    return "Adventure, MiddleEarth, Boss, Dungeon, SpiritEarth, Devildom";
}

}  // namespace ravenmark
