#pragma once
// How every character screen draws a roster character into an icon cell: the
// grade line (with the upgrade and transcendence counts on cards), the figure,
// the frame in the element colour, the position badge on its coloured back and
// "Lv {0}"; list entries add the lock and placed marks.
#include <string>

#include "player/CharacterPlayerStats.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

// "{grade}\n<color=#9A00FF>+{upgrade}</color>\n<color=#FF00C6>+{transcendence}</color>"
std::string CharacterCardGradeText(const CharacterCombineData& entry);
// The figure sprite of the definition: role, element and grade.
std::string CharacterFigureSprite(const GameData& gameData);

enum class CharacterCardStyle {
    Entry,      // the grade name alone, the lock and placed marks
    Card,       // the grade with the growth counts, the lock and placed marks
    PlainCard,  // the grade with the growth counts, no marks (a chosen sacrifice)
};
void DrawCharacterCard(IconCell& cell, const CharacterCombineData& entry, CharacterCardStyle style);
// An empty slot: the frame in buttonGrayBackEnable and the empty mark.
void DrawEmptyCharacterSlot(IconCell& cell);

}  // namespace ravenmark
