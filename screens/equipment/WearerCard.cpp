/*
 * Draws a character's card into an IconCell, joining the player's own values with the table row
 * found by the character's idx.
 */
#include "screens/equipment/WearerCard.h"

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void DrawWearerCard(IconCell& cell, const UserCharacterDatabase::UserCharacterData& character) {
    const GameData* data = CharacterDatabaseStaticJson::Inst().FindOfIdx(character.idx);
    const ColorSystem* colors = ColorSystem::Inst();
    const SpriteSystem* sprites = SpriteSystem::Inst();
    // Clearing comes first and also sets the frame colour, which falls back to the secondary
    // colour without a row or a ColorSystem. Without a row the card stays blank.
    cell.Clear(colors && data ? colors->GetElementColor(data->elementType) : widget_style::kSecondaryColor);
    if (!data) return;
    cell.SetPicture(sprites ? sprites->GetCharacterIcons(character.idx) : "", IconCell::Layout::Character);
    // With upgrade 3 and transcendence 1 this gives the grade name, a purple "+3" and a pink "+1",
    // each on its own line.
    cell.topText->text = GradeTypeName(data->gradeType) + "\n<color=#9A00FF>+" +
                         std::to_string(character.upgrade) + "</color>\n<color=#FF00C6>+" +
                         std::to_string(character.transcendence) + "</color>";
    // Without a ColorSystem no badge is set, even when sprites exist.
    if (colors) {
        cell.topText->color = colors->GetGradeColor(data->gradeType);
        cell.SetBadge(sprites ? sprites->GetUIIcons(BattlePositionTypeName(data->battlePositionType)) : "",
                      colors->GetBattlePositionColor(data->battlePositionType));
    }
    cell.bottomText->text = "Lv " + std::to_string(character.level);
    cell.lockMark->SetActive(character.isLocked);
    cell.placedMark->SetActive(UserCharacterDatabase::Inst().IsPlacedCharacter(character.uid));
}

}  // namespace ravenmark
