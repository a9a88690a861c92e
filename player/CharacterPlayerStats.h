#pragma once
// The stat steps that read the player's inventory: worn equipment and the
// relics placed for a battle mode, and the full stats the character screens show.
#include <string>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "player/OrderedMap.h"
#include "player/UserCharacterDatabase.h"

namespace ravenmark {

// A roster entry and its definition, both shared.
struct CharacterCombineData {
    UserCharacterDatabase::UserCharacterData* userData = nullptr;
    const GameData* gameData = nullptr;
};

// For each worn uid in slot order (an empty uid adds nothing): the piece's
// definition modifiers, scaled by its upgrade, on the equipment layer. A uid
// or idx that resolves to nothing adds nothing and writes a debug line.
void SetEquipmentStats(StatMap& stats, const OrderedMap<int32_t, std::string>& equipmentUids);
// For each relic placed for the mode (an empty slot adds nothing): the
// definition modifiers, scaled by the copies held.
void SetRelicStats(StatMap& stats, BattleModeType battleModeType);

// Base, element, level and upgrade, and equipment; relics belong to a battle mode and are left out.
StatMap GetFullStat(const UserCharacterDatabase::UserCharacterData& userData, const GameData& gameData);
StatMap GetFullStat(const CharacterCombineData& characterCombineData);

}  // namespace ravenmark
