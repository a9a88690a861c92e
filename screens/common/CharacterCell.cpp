/*
 * Fills an icon cell from two sources: the player's own record gives level, lock and icon index,
 * the game data gives element, grade and position. Colours fall back to white and sprite names to
 * an empty string when their system is absent, so the texts and the lock mark are still set.
 */
#include "screens/common/CharacterCell.h"

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"

namespace ravenmark {

void DrawCharacterCell(IconCell& cell, const UserCharacterDatabase::UserCharacterData& userData,
                       const GameData& gameData) {
    const ColorSystem* colors = ColorSystem::Inst();
    const SpriteSystem* sprites = SpriteSystem::Inst();
    // Clearing comes before the setters below, so nothing they write is wiped by it.
    cell.Clear(colors ? colors->GetElementColor(gameData.elementType) : Color::White());
    cell.SetPicture(sprites ? sprites->GetCharacterIcons(userData.idx) : std::string(),
                    IconCell::Layout::Character);
    cell.topText->text = GradeTypeName(gameData.gradeType);
    cell.topText->color = colors ? colors->GetGradeColor(gameData.gradeType) : Color::White();
    cell.SetBadge(
        sprites ? sprites->GetUIIcons(BattlePositionTypeName(gameData.battlePositionType)) : std::string(),
        colors ? colors->GetBattlePositionColor(gameData.battlePositionType) : Color::White());
    cell.lockMark->SetActive(userData.isLocked);
    cell.bottomText->text = "Lv " + std::to_string(userData.level);
}

// An upgrade of 3 and a transcendence of 1 give the grade, then "+3" and "+1" on lines of their
// own; zeros are shown as "+0".
std::string GradeUpgradeText(const UserCharacterDatabase::UserCharacterData& userData,
                             const GameData& gameData) {
    return GradeTypeName(gameData.gradeType) + "\n<color=#9A00FF>+" + std::to_string(userData.upgrade) +
           "</color>\n<color=#FF00C6>+" + std::to_string(userData.transcendence) + "</color>";
}

}  // namespace ravenmark
