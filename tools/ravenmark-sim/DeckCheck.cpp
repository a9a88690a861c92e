/*
 * Checks each deck entry in order against the loaded character table and throws at the first rule
 * it breaks, so one call reports one problem.
 */
#include "tools/ravenmark-sim/DeckCheck.h"

#include <set>
#include <stdexcept>
#include <string>

#include "data/tables/CharacterDatabaseStaticJson.h"

namespace ravenmark::sim {

void CheckDeck(const std::vector<DeckEntry>& deck) {
    const CharacterDatabaseStaticJson& table = CharacterDatabaseStaticJson::Inst();
    // Deck characters start untranscended.
    const int levelCap = CharacterDatabaseStaticJson::CalculateMaxLevel(0);
    std::set<int> placed;
    for (const DeckEntry& entry : deck) {
        const std::string idx = std::to_string(entry.idx);
        // The table lookup comes first, so an unknown idx is reported as such even if its level is
        // too high as well.
        if (!table.FindOfIdx(entry.idx)) throw std::invalid_argument("--deck: no character " + idx);
        if (entry.level > levelCap)
            throw std::invalid_argument("--deck: level " + std::to_string(entry.level) + " of character " +
                                        idx + " is over the level cap " + std::to_string(levelCap));
        if (entry.upgrade > CharacterDatabaseStaticJson::Max_Upgrade)
            throw std::invalid_argument("--deck: upgrade " + std::to_string(entry.upgrade) +
                                        " of character " + idx + " is over the maximum " +
                                        std::to_string(CharacterDatabaseStaticJson::Max_Upgrade));
        // insert returns false in second when the idx is already in the set, which catches a
        // repeat wherever it stands in the deck.
        if (!placed.insert(entry.idx).second)
            throw std::invalid_argument("--deck: character " + idx +
                                        " is placed twice (a deck holds each once)");
    }
}

}  // namespace ravenmark::sim
