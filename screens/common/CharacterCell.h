#pragma once
// How a roster character is drawn on an icon cell, the same in every list: its icon, the frame
// in its element colour, the grade line in the grade colour, the position badge on its coloured
// back, the lock mark and "Lv {level}".
#include "player/CharacterPlayerStats.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

void DrawCharacterCell(IconCell& cell, const UserCharacterDatabase::UserCharacterData& userData,
                       const GameData& gameData);

// The grade line with the upgrade and transcendence under it, in violet and pink:
// "{grade}\n<color=#9A00FF>+{upgrade}</color>\n<color=#FF00C6>+{transcendence}</color>".
std::string GradeUpgradeText(const UserCharacterDatabase::UserCharacterData& userData,
                             const GameData& gameData);

}  // namespace ravenmark
