/*
 * Draws a character into an icon cell for the lists and slots that show one, or draws the cell as
 * an empty slot. Both drawing functions clear the cell first and then set what they need, so a
 * cell can switch between characters and the empty state. Colours and sprites come from shared
 * systems that may be absent, in which case fixed colours or plain names are used.
 */
#include "screens/character/CharacterCard.h"

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"
#include "platform/SpriteNames.h"
#include "player/UserCharacterDatabase.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

// Builds three lines with rich-text colours: the grade name, the upgrade level and the
// transcendence level. Upgrade 3 and transcendence 1 give the grade, then +3, then +1.
std::string CharacterCardGradeText(const CharacterCombineData& entry) {
    return GradeTypeName(entry.gameData->gradeType) + "\n<color=#9A00FF>+" +
           std::to_string(entry.userData->upgrade) + "</color>\n<color=#FF00C6>+" +
           std::to_string(entry.userData->transcendence) + "</color>";
}

std::string CharacterFigureSprite(const GameData& gameData) {
    return FigureSpriteName(BattlePositionTypeName(gameData.battlePositionType),
                            ElementTypeName(gameData.elementType), GradeTypeName(gameData.gradeType));
}

void DrawCharacterCard(IconCell& cell, const CharacterCombineData& entry, CharacterCardStyle style) {
    const ColorSystem* colors = ColorSystem::Inst();
    const GameData& data = *entry.gameData;
    cell.Clear(colors ? colors->GetElementColor(data.elementType) : widget_style::kSecondaryColor);
    cell.SetPicture(CharacterFigureSprite(data), IconCell::Layout::Character);
    // The Entry style shows the grade name alone; the other styles add both levels.
    cell.topText->text =
        style == CharacterCardStyle::Entry ? GradeTypeName(data.gradeType) : CharacterCardGradeText(entry);
    if (colors) cell.topText->color = colors->GetGradeColor(data.gradeType);
    const SpriteSystem* sprites = SpriteSystem::Inst();
    const std::string position = BattlePositionTypeName(data.battlePositionType);
    // Without a SpriteSystem the position name itself is passed as the badge picture.
    cell.SetBadge(sprites ? sprites->GetUIIcons(position) : position,
                  colors ? colors->GetBattlePositionColor(data.battlePositionType) : Color::White());
    cell.bottomText->text = "Lv " + std::to_string(entry.userData->level);
    // A plain card stops here, so its lock and placed marks stay as Clear left them.
    if (style == CharacterCardStyle::PlainCard) return;
    cell.lockMark->SetActive(entry.userData->isLocked);
    cell.placedMark->SetActive(UserCharacterDatabase::Inst().IsPlacedCharacter(entry.userData->uid));
}

void DrawEmptyCharacterSlot(IconCell& cell) {
    const ColorSystem* colors = ColorSystem::Inst();
    cell.Clear(colors ? colors->buttonGrayBackEnable : widget_style::kSecondaryColor);
    cell.emptyMark->SetActive(true);
}

}  // namespace ravenmark
