/*
 * Turns a reward record of any kind into a picture, colours and a name, and puts them on an icon
 * cell. LookOf decides the look for both uses: InitLootInfo draws the cell from it, and a tap
 * works it out again for the pop-up's name and colour. The icon shares ownership of its record,
 * while the pop-up gets only the address and compares by it. That same address tells OnDisable
 * whether the open label belongs to this icon.
 */
#include "screens/loot/DropLootInfoIcon.h"

#include "data/stages/DropLootData.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"
#include "platform/CanvasPlacement.h"
#include "screens/loot/LootNamePopup.h"
#include "ui/Localize.h"

namespace ravenmark {
namespace {

// What a record looks like and what it is called: one description per kind.
struct LootLook {
    // The defaults are what a record shows when its kind or idx finds no data: white, with no
    // picture, name or badge.
    IconCell::Layout layout = IconCell::Layout::SmallIcon;
    std::string picture;
    std::string topText;
    Color topColor = Color::White();
    Color frameColor = Color::White();
    std::string name;
    Color nameColor = Color::White();
    std::string badge;  // a character's position icon
    Color badgeColor = Color::White();
};

// Without a sprite system the picture name is empty.
std::string UiIcon(const std::string& name) {
    const SpriteSystem* sprites = SpriteSystem::Inst();
    return sprites ? sprites->GetUIIcons(name) : std::string();
}

LootLook LookOf(const DropLootData& loot) {
    // Static, so the reference below stays valid, and colours can be had even when no colour
    // system exists.
    static const ColorSystem fallback;
    const ColorSystem& colors = ColorSystem::Inst() ? *ColorSystem::Inst() : fallback;
    const ItemDatabaseResoucesLoad& items = ItemDatabaseResoucesLoad::Inst();
    LootLook look;
    // Sets the grade text and all three colours at once; a kind that wants another colour must set
    // it after this call.
    auto graded = [&](GradeType grade) {
        look.topText = GradeTypeName(grade);
        look.topColor = look.frameColor = look.nameColor = colors.GetGradeColor(grade);
    };
    switch (loot.DropLootType()) {
        case DropLootType::Money: {
            const auto money = static_cast<MoneyType>(loot.GetIdx());
            look.picture = UiIcon(MoneyTypeName(money));
            look.name = Localize("money_" + MoneyTypeName(money));
            look.frameColor = look.nameColor = colors.GetMoneyColor(money);
            break;
        }
        case DropLootType::Exp:
            look.picture = UiIcon("exp");
            look.name = Localize("ui_exp");
            look.frameColor = look.nameColor = colors.textGrayDisable;
            break;
        case DropLootType::Scroll: {
            const auto scroll = static_cast<LootScrollType>(loot.GetIdx());
            look.picture = UiIcon(LootScrollTypeName(scroll));
            look.name = Localize("scroll_" + LootScrollTypeName(scroll));
            look.frameColor = look.nameColor = colors.GetScrollColor(scroll);
            break;
        }
        case DropLootType::Item:
            // An idx the table does not know leaves the look at its defaults, and the icon is
            // still drawn with its count.
            if (const ItemData* item = items.FindItemData(loot.idx)) {
                look.picture = item->iconSprite;
                look.name = LocalizedName(*item);
                graded(item->gradeType);
            }
            break;
        case DropLootType::Character:
            look.layout = IconCell::Layout::Character;
            if (const GameData* character = CharacterDatabaseStaticJson::Inst().FindOfIdx(loot.idx)) {
                look.picture = SpriteSystem::Inst() ? SpriteSystem::Inst()->GetCharacterIcons(loot.idx) : "";
                look.name = LocalizedName(*character);
                graded(character->gradeType);
                // Has to follow graded(), which gave the frame the grade's colour. The text and
                // the name keep the grade's colour, and only the frame shows the element.
                look.frameColor = colors.GetElementColor(character->elementType);
                look.badge = UiIcon(BattlePositionTypeName(character->battlePositionType));
                look.badgeColor = colors.GetBattlePositionColor(character->battlePositionType);
            }
            break;
        case DropLootType::Equipment:
            look.layout = IconCell::Layout::Item;
            if (const EquipmentData* equipment = items.FindEquipmentData(loot.idx)) {
                look.picture = equipment->iconSprite;
                look.name = LocalizedName(*equipment);
                graded(equipment->gradeType);
            }
            break;
        case DropLootType::Relic:
            look.layout = IconCell::Layout::Item;
            // Set before the lookup, so a relic missing from the table still shows its tag and
            // colour.
            look.topText = Localize("RELIC");  // the relic's tag where others show their grade
            look.topColor = look.frameColor = look.nameColor = colors.relicColor;
            if (const RelicData* relic = items.FindRelicsData(loot.idx)) {
                look.picture = relic->iconSprite;
                look.name = LocalizedName(*relic);
            }
            break;
        default:
            break;
    }
    return look;
}

}  // namespace

DropLootInfoIcon* DropLootInfoIcon::Build(const ViewBuilder& parent, const std::string& name, float size) {
    return AttachTo(*IconCell::Build(parent, name, size));
}

// Call it once per cell, since each call adds another listener to the button. The listener holds
// the bare icon pointer and relies on the icon living as long as the button can be pressed.
DropLootInfoIcon* DropLootInfoIcon::AttachTo(IconCell& cell) {
    auto* icon = cell.gameObject()->AddComponent<DropLootInfoIcon>();
    icon->cell = &cell;
    cell.button->AddListener([icon] { icon->ButtonOpenInfoPopup(); });
    return icon;
}

// Can be called again to show another record on the same cell. A null record switches the object
// off and leaves the old drawing untouched.
void DropLootInfoIcon::InitLootInfo(std::shared_ptr<const DropLootData> record, bool rewarded) {
    dropLootData = std::move(record);
    isRewardedLoot = rewarded;
    gameObject()->SetActive(dropLootData != nullptr);
    if (!dropLootData) return;
    const LootLook look = LookOf(*dropLootData);
    // Comes before everything else is set, because the cell may still carry an earlier record's
    // look. The badge depends on it most: below it is only ever set, never removed.
    cell->Clear(look.frameColor);
    cell->SetPicture(look.picture, look.layout);
    cell->topText->text = look.topText;
    cell->topText->color = look.topColor;
    if (!look.badge.empty()) cell->SetBadge(look.badge, look.badgeColor);
    // A count of 0 shows no text, and a count of 5 shows x5.
    cell->bottomText->text = dropLootData->count == 0 ? "" : "x" + std::to_string(dropLootData->count);
    cell->checkMark->SetActive(isRewardedLoot);
}

// Does nothing without a pop-up or a record. The pop-up itself decides whether the tap opens or
// closes it, by comparing the record's address with the one it shows.
void DropLootInfoIcon::ButtonOpenInfoPopup() {
    LootNamePopup* popup = LootNamePopup::Inst();
    if (!popup || !dropLootData) return;
    const LootLook look = LookOf(*dropLootData);
    // Over the icon's top edge, so the label never hides the icon it names.
    const auto rect = CanvasRectOf(*gameObject());
    // The label is centred on the icon and 40 pixels above its top edge: an edge at 300 gives 340.
    // If no rectangle is found, it goes to the origin.
    const Vector2 at = rect ? Vector2{rect->centre().x, rect->yMax + 40.0f} : Vector2{};
    popup->Open(look.name, look.nameColor, Vector3{at.x, at.y, 0}, dropLootData.get());
}

// A name left standing over another tab would name nothing the player sees.
void DropLootInfoIcon::OnDisable() {
    LootNamePopup* popup = LootNamePopup::Inst();
    // The address check leaves the label alone when it names another icon's record.
    if (popup && popup->IsActive() && dropLootData && popup->dropLootData == dropLootData.get())
        popup->Close();
}

}  // namespace ravenmark
