#pragma once
// The records of the tables and the player databases that the battle reads.
#include "data/stages/StageData.h"
#include "data/tables/GameData.h"
#include "player/UserCharacterDatabase.h"

namespace ravenmark {

using UserCharacterData = UserCharacterDatabase::UserCharacterData;

}  // namespace ravenmark
