#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Enums.h"

namespace ravenmark::sim {

// One placed character of a given deck: character idx, level, upgrade.
struct DeckEntry {
    int idx = 0;
    int level = 1;
    int upgrade = 0;
};

struct SimOptions {
    BattleModeType mode = BattleModeType::Adventure;
    int firstStage = 1;
    int lastStage = 1;
    int runs = 1;
    uint64_t seed = 1;
    std::string content;          // empty: the shipped content
    std::vector<DeckEntry> deck;  // empty: the first-run deck
    bool json = false;
    bool campaign = false;  // the progression simulator instead of single stages
    std::string report;     // --report: the campaign's HTML page
    bool help = false;
    int jobs = 1;            // processes the battles are spread over
    bool jobsGiven = false;  // --jobs was given (a campaign otherwise takes half the cores)
    std::string recordDir;   // empty: no records written
    std::string replayFile;  // set: replay this record instead of simulating
};

// Reads the command line; throws std::invalid_argument with a message for the user.
SimOptions ParseSimOptions(const std::vector<std::string>& args);
const char* SimUsage();

}  // namespace ravenmark::sim
