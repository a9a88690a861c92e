#pragma once
// The battle modes by the names the simulator's options and reports use.
#include "foundation/Enums.h"

namespace ravenmark::sim {

inline const char* ModeName(BattleModeType mode) {
    switch (mode) {
        case BattleModeType::Adventure:
            return "Adventure";
        case BattleModeType::MiddleEarth:
            return "MiddleEarth";
        case BattleModeType::Boss:
            return "Boss";
        case BattleModeType::Dungeon:
            return "Dungeon";
        case BattleModeType::SpiritEarth:
            return "SpiritEarth";
        case BattleModeType::Devildom:
            return "Devildom";
        default:
            return "None";
    }
}

}  // namespace ravenmark::sim
