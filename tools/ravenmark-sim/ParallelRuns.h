#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "battle/simulation/BattleSimulation.h"

namespace ravenmark::sim {

// Plays battles 0 to count-1 over `jobs` processes (battle i in process
// i mod jobs) and returns the outcomes in battle order, exactly as one process
// would: every battle starts from its own seed and fresh player data. The
// tables are loaded before the processes split. An error in any battle is
// thrown here as std::runtime_error with its message.
std::vector<simulation::BattleOutcome> RunInParallel(
    size_t count, int jobs, const std::function<simulation::BattleOutcome(size_t)>& play);

}  // namespace ravenmark::sim
