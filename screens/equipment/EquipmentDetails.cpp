/*
 * Builds the detail block of a piece once and refills it on each Refresh. Build creates the
 * widgets and stores pointers to them, so it must run before Refresh, which only writes through
 * those pointers and can therefore be const. The lock button merely calls the callback it was
 * given; the icon changes at the next Refresh.
 */
#include "screens/equipment/EquipmentDetails.h"

#include "data/tables/GameData.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"
#include "player/EquipmentUpgrade.h"
#include "screens/common/GradeLine.h"
#include "screens/common/ModifierText.h"
#include "screens/common/ScreenParts.h"
#include "screens/equipment/EquipmentContentItemChild.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;

}  // namespace

EquipmentDetails EquipmentDetails::Build(const ViewBuilder& parent, float x, float y,
                                         std::function<void()> onLock) {
    ViewBuilder block = parent.Child("EquipmentDetails").Size(700, 330).At(x, y);
    EquipmentDetails made;
    made.icon = IconCell::Build(block, "Icon", 170);
    ViewBuilder(made.icon->gameObject()).At(-250, 60);
    // The cell is for display only here, so it takes no clicks.
    made.icon->button->interactable = false;
    made.gradeText = AddTextLine(block, "GradeText", 70, 120, 420, style::kBodyFontSize);
    made.nameText = AddTextLine(block, "NameText", 70, 60, 420, 38);
    for (int row = 0; row < kStatRowCount; ++row) {
        // Rows are 46 apart, from -60 for the first to -198 for the fourth.
        const float rowY = -60.0f - 46.0f * static_cast<float>(row);
        made.statValueTexts[row] =
            AddTextLine(block, "StatValue" + std::to_string(row + 1), -240, rowY, 170, 30);
        made.statNameTexts[row] = AddTextLine(block, "StatName" + std::to_string(row + 1), 40, rowY, 380, 30);
    }
    ViewBuilder lock = block.Child("ButtonLock").Size(80, 80).At(300, 120);
    lock.AddButton(std::move(onLock), {}, style::kButtonSprite)->gameObject()->GetComponent<Image>()->color =
        style::kSecondaryColor;
    // The sprite is left to Refresh, which picks the open or closed lock.
    made.lockIcon = lock.Child("LockIcon").Size(56, 56).AddImage("");
    // Pointer hits pass through the icon to the lock button behind it.
    made.lockIcon->raycastTarget = false;
    return made;
}

void EquipmentDetails::Refresh(const EquipmentCombineData* entry) const {
    const ColorSystem* colors = ColorSystem::Inst();
    const SpriteSystem* sprites = SpriteSystem::Inst();
    // Without a piece this is false, so the empty block shows the open lock.
    const bool locked = entry && entry->userData->isLocked;
    lockIcon->sprite = sprites ? sprites->GetUIIcons(locked ? "lock_on" : "lock_off") : "";
    lockIcon->color = locked || !colors ? Color::White() : colors->buttonGrayBackEnable;
    // All rows are blanked before anything is filled: a piece with two bonuses would otherwise
    // keep rows three and four of the piece shown before, and the empty block would keep all its
    // old rows.
    for (int row = 0; row < kStatRowCount; ++row) {
        statValueTexts[row]->text.clear();
        statNameTexts[row]->text.clear();
    }
    // The empty block borrows the B grade colour for its frame, and returns before anything reads
    // the entry.
    if (!entry) {
        const Color bColor = colors ? colors->GetGradeColor(GradeType::B) : style::kBodyColor;
        icon->Clear(bColor);
        gradeText->text.clear();
        gradeText->color = bColor;
        nameText->text =
            Localize(UserInventoryDatabase::Inst().equipments.empty() ? "보유중인 장비가 없습니다."
                                                                      : "장비를 선택해주세요.");
        return;
    }
    EquipmentContentItemChild::Refresh(*icon, *entry, false);
    const GradeType grade = entry->gameData->gradeType;
    gradeText->text = GradeLine(grade);
    gradeText->color = colors ? colors->GetGradeColor(grade) : style::kBodyColor;
    nameText->text = LocalizedName(*entry->gameData) + " <color=#FF8800>+" +
                     std::to_string(entry->userData->upgrade) + "</color>";
    const auto stats = UpgradedEquipmentStats(*entry->gameData, entry->userData->upgrade);
    // Bounded on both sides: fewer bonuses leave the remaining rows blank, and bonuses beyond the
    // fourth are not shown.
    for (size_t row = 0; row < stats.size() && row < statValueTexts.size(); ++row) {
        statValueTexts[row]->text = ModifierValueText(*stats[row]);
        statValueTexts[row]->color = ModifierValueColor(*stats[row]);
        statNameTexts[row]->text = ModifierStatName(*stats[row]);
    }
}

// Every widget pointer stored by Build has to be passed to the remap; a new pointer field needs a
// line here too, or it would keep its old target.
void EquipmentDetails::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(icon);
    remap.Apply(gradeText);
    remap.Apply(nameText);
    for (Text*& text : statValueTexts)
        remap.Apply(text);
    for (Text*& text : statNameTexts)
        remap.Apply(text);
    remap.Apply(lockIcon);
}

}  // namespace ravenmark
