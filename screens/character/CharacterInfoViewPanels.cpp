// The character screen's centre (figure, skills, equipment slots) and its
// information tab (grade, name, position, lock, level, experience, growth and stats).
#include <cmath>
#include <sstream>

#include "battle/BaseCharacter.h"
#include "battle/behaviours/BehaviourText.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"
#include "player/UserInventoryDatabase.h"
#include "screens/battle/TurnOnBehaviourView.h"
#include "screens/character/CharacterCard.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/common/GradeLine.h"
#include "ui/EscapeClosablePanel.h"
#include "ui/Localize.h"
#include "ui/widgets/Card.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;

// The information card's two columns of label and value, centred in canvas pixels.
constexpr float kLabel1 = -250, kValue1 = -95, kLabel2 = 115, kValue2 = 290;
// The boxes of a pair overlap slightly (label 1 ends at -140, value 1 starts at -165). This works
// because labels are left-aligned and values right-aligned, so only a long label with a long value
// would collide.
constexpr float kLabelWidth = 220, kValueWidth = 140;

// One line of a stat table: the stat to read from curStats and a key that serves both as the
// label's text and as the suffix of its widget names, so keys must stay unique within a table.
struct StatRow {
    StatType type;
    const char* labelKey;
};
// Order matters twice: neighbours share a row, left then right, and the index of an entry is the
// index of its text in statTexts.
const StatRow kMainStats[] = {{StatType::maxHp, "stat_maxHp"},         {StatType::maxMp, "stat_maxMp"},
                              {StatType::attack, "stat_attack"},       {StatType::defence, "stat_defence"},
                              {StatType::maxShield, "stat_maxShield"}, {StatType::speed, "stat_speed"}};
// Laid out like the main stats and matched by index with moreStatTexts. The 17 entries fill nine
// rows, the last holding only its left half.
const StatRow kMoreStats[] = {
    {StatType::ignoreDefence, "stat_ignoreDefence"},
    {StatType::damageReduction, "stat_damageReduction"},
    {StatType::hpRegen, "stat_hpRegen"},
    {StatType::mpRegen, "stat_mpRegen"},
    {StatType::accuracy, "stat_accuracy"},
    {StatType::dodge, "stat_dodge"},
    {StatType::block, "stat_block"},
    {StatType::criticalChance, "stat_criticalChance"},
    {StatType::criticalDamage, "stat_criticalDamage"},
    {StatType::effectChance, "stat_effectChance"},
    {StatType::effectAccuracy, "stat_effectAccuracy"},
    {StatType::effectResistance, "stat_effectResistance"},
    {StatType::fire, "element_FIRE"},
    {StatType::water, "element_WATER"},
    {StatType::forest, "element_FOREST"},
    {StatType::light, "element_LIGHT"},
    {StatType::dark, "element_DARK"},
};

// Adds a body-coloured text under the parent. Value texts pass an empty key and keep the returned
// pointer, to be filled by the refresh methods.
Text* Label(ViewBuilder parent, const std::string& name, float x, float y, float width,
            const std::string& key, int size = style::kBodyFontSize,
            TextAnchor anchor = TextAnchor::MiddleLeft) {
    Text* text = parent.Child(name).Size(width, 48).At(x, y).AddText(key, size, anchor);
    text->color = style::kBodyColor;
    return text;
}

// "{0}" in general number form: no trailing zeros, no exponent for screen-sized values.
std::string GeneralNumber(float value) {
    // A default stream writes up to six significant digits: 105.5 gives "105.5" and 100 gives
    // "100", while a value of a million or more would switch to exponent form.
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// Creates the centre's widgets without any character data; RefreshCenterIcon, RefreshSkills and
// RefreshEquipments fill them through the stored pointers, so this has to run before them.
void CharacterInfoView::BuildCenter(ViewBuilder& root) {
    ViewBuilder centre = root.Child("CenterInfo").Size(440, 852).At(-50, -18);
    centerInfo = centre.object();
    centerNameText = centre.Child("NameText").Size(420, 56).At(0, 360).AddText("", style::kTitleFontSize);
    centerNameText->color = style::kTitleColor;
    ViewBuilder frame = centre.Child("CenterFrame").Size(340, 340).At(0, 150);
    centerFrame = frame.AddImage(style::kCellSprite);
    curCenterIconObj = frame.Child("Figure").Size(300, 300).AddImage("");
    // The figure must not catch presses, as it is only a picture.
    curCenterIconObj->raycastTarget = false;
    for (int k = 1; k <= kSkillButtonCount; ++k) {
        IconCell* cell = IconCell::Build(centre, "ButtonSkill" + std::to_string(k), 92);
        // Centres the row at a pitch of 104: x is -156, -52, 52 and 156, which leaves 12 pixels
        // between cells 92 wide.
        ViewBuilder(cell->gameObject()).At(-156 + 104 * (k - 1), -80);
        // k is captured by value because the loop variable is gone when the press comes. Handlers
        // take the 1-based number, while the arrays are 0-based.
        cell->button->AddListener([this, k] { ButtonSkillInfo(k); });
        skillButtons[k - 1] = cell;
    }
    for (int k = 1; k <= kEquipmentSlotCount; ++k) {
        IconCell* cell = IconCell::Build(centre, "ButtonEquipment" + std::to_string(k), 120);
        // Three cells at x -140, 0 and 140, with 20 pixels between them.
        ViewBuilder(cell->gameObject()).At(-140 + 140 * (k - 1), -300);
        cell->button->AddListener([this, k] { ButtonEquipmentInfo(k); });
        equipmentSlots[k - 1] = cell;
    }
    Label(centre, "EquipmentTitle", 0, -210, 420, "Equipment", 28, TextAnchor::MiddleCenter);

    // The description of a skill, over the equipment slots.
    ViewBuilder info = centre.Child("SkillInfo").Size(430, 280).At(0, -250);
    // The card spans y -390 to -110, so it covers the equipment title and all three slots while it
    // is shown.
    info.AddImage(style::kPanelSprite, style::kCardColor);
    skillInfoObj = info.object();
    // The back key puts the card away before it leaves the screen.
    skillInfoObj->AddComponent<EscapeClosablePanel>();
    skillInfoObj->SetActive(false);
    skillElementMark = info.Child("ElementMark").Size(24, 24).At(-190, 120).AddImage(style::kCellSprite);
    skillNameText = info.Child("NameText").Size(360, 44).At(10, 120).AddText("", 30, TextAnchor::MiddleLeft);
    skillNameText->color = style::kTitleColor;
    skillTypeText = info.Child("TypeText").Size(190, 36).At(-105, 76).AddText("", 26, TextAnchor::MiddleLeft);
    skillCostText = info.Child("CostText").Size(190, 36).At(105, 76).AddText("", 26, TextAnchor::MiddleRight);
    skillDescriptionText =
        info.Child("DescriptionText").Size(400, 170).At(0, -50).AddText("", 24, TextAnchor::UpperLeft);
    skillDescriptionText->color = style::kBodyColor;
    skillInfoObj->SetActive(false);
}

// Builds the information tab and the extra stats card. Run it once per view: the stat texts are
// appended, and RefreshRightInfo addresses them by table index, so a second run would leave the
// new texts unfilled.
void CharacterInfoView::BuildRightInfo(ViewBuilder& root) {
    Card card = BuildCard(root, "RightInfo", 560, -40, 740, 770);
    rightInfo = card.object;
    // The card's own title and body are hidden because this tab places its own texts in the same
    // area.
    card.title->gameObject()->SetActive(false);
    card.body->gameObject()->SetActive(false);
    ViewBuilder info(rightInfo);
    gradeText = Label(info, "GradeText", -190, 340, 320, "", 34);
    nameText = Label(info, "NameText", -190, 290, 320, "", style::kTitleFontSize);
    ViewBuilder position = info.Child("PositionFrame").Size(64, 64).At(-320, 220);
    positionFrame = position.AddImage(style::kCellSprite);
    positionIcon = position.Child("PositionIcon").Size(48, 48).AddImage("");
    positionText = Label(info, "PositionText", -130, 220, 300, "", 30);
    lockButton = AddSecondaryButton(
        info.Child("ButtonLock").Size(96, 96).At(300, 310), [this] { ButtonCharacterLock(); }, "");
    // The button shows a lock picture in place of words, so its empty label is switched off.
    lockButton.label->gameObject()->SetActive(false);
    lockIcon = ViewBuilder(lockButton.button->gameObject())
                   .Child("LockIcon")
                   .Size(56, 56)
                   .AddImage(style::kLockMark);
    // The icon lies on top of the button and must let presses through to it.
    lockIcon->raycastTarget = false;

    Label(info, "LevelLabel", kLabel1, 140, kLabelWidth, "ui_level");
    levelText = Label(info, "LevelText", kValue1, 140, kValueWidth, "", 32, TextAnchor::MiddleRight);
    Label(info, "ExpLabel", kLabel2, 140, kLabelWidth, "ui_exp");
    ViewBuilder bar = info.Child("ExpBar").Size(150, 30).At(275, 140);
    bar.AddImage(style::kCellSprite, style::kDim);
    expBar = bar.Child("Fill").Stretch().AddImage(style::kCellSprite, style::kPrimaryColor);
    // With the Filled type, fillAmount decides how much of the stretched picture is drawn;
    // RefreshRightInfo sets it to the share of experience gained.
    expBar->type = Image::Type::Filled;
    expText = bar.Child("ExpText").Stretch().AddText("", 22);
    Label(info, "UpgradeLabel", kLabel1, 80, kLabelWidth, "ui_character_upgrade");
    upgradeText = Label(info, "UpgradeText", kValue1, 80, kValueWidth, "", 32, TextAnchor::MiddleRight);
    Label(info, "TranscendenceLabel", kLabel2, 80, kLabelWidth, "ui_character_transcendence");
    transcendenceText =
        Label(info, "TranscendenceText", kValue2, 80, kValueWidth, "", 32, TextAnchor::MiddleRight);

    // Even indices go left and odd ones right, and the integer division i / 2 gives the row. Entry
    // 3 (defence) lands in the right column of row 1, at y -62.
    for (size_t i = 0; i < std::size(kMainStats); ++i) {
        const bool left = i % 2 == 0;
        const float y = 0.0f - 62.0f * static_cast<float>(i / 2);
        Label(info, std::string("Label_") + kMainStats[i].labelKey, left ? kLabel1 : kLabel2, y, kLabelWidth,
              kMainStats[i].labelKey);
        // Pushed in table order, which is what lets RefreshRightInfo pair statTexts[i] with
        // kMainStats[i].
        statTexts.push_back(Label(info, std::string("Stat_") + kMainStats[i].labelKey,
                                  left ? kValue1 : kValue2, y, kValueWidth, "", 32, TextAnchor::MiddleRight));
    }
    AddSecondaryButton(
        info.Child("ButtonMoreStats").Size(220, 80).At(-240, -320), [this] { ButtonCharacterMoreStats(); },
        "ui_more_stats");
    AddPrimaryButton(
        info.Child("ButtonPlace").Size(220, 80).At(0, -320), [this] { ButtonOpenCharacterPlacePopup(); },
        "ui_place");
    AddSecondaryButton(
        info.Child("ButtonRemove").Size(220, 80).At(240, -320), [this] { ButtonOpenCharacterRemovePopup(); },
        "ui_dismantle");

    // The extra stats, over the information tab until pressed away.
    Card more = BuildCard(root, "MoreStats", 560, -40, 740, 770, "ui_more_stats");
    // Same place and size as the information card, so it hides that card fully while open.
    moreStatsObj = more.object;
    moreStatsObj->AddComponent<EscapeClosablePanel>();
    moreStatsObj->SetActive(false);
    more.body->gameObject()->SetActive(false);
    ViewBuilder moreAt(moreStatsObj);
    for (size_t i = 0; i < std::size(kMoreStats); ++i) {
        const bool left = i % 2 == 0;
        // Rows are tighter than on the main card: the last entry, index 16, sits in row 8 at y 260
        // - 464 = -204, still clear of the close button, whose top edge is at -290.
        const float y = 260.0f - 58.0f * static_cast<float>(i / 2);
        Label(moreAt, std::string("Label_") + kMoreStats[i].labelKey, left ? kLabel1 : kLabel2, y,
              kLabelWidth, kMoreStats[i].labelKey, 28);
        moreStatTexts.push_back(Label(moreAt, std::string("Stat_") + kMoreStats[i].labelKey,
                                      left ? kValue1 : kValue2, y, kValueWidth, "", 28,
                                      TextAnchor::MiddleRight));
    }
    // Closing goes through the same handler as the button that opens the card, so that handler has
    // to serve both directions.
    AddSecondaryButton(
        moreAt.Child("ButtonClose").Size(220, 80).At(0, -330), [this] { ButtonCharacterMoreStats(); },
        "ui_close");
}

// With no selection the previous picture and name stay as they are. A selected entry must carry
// its gameData, which is read here without a check.
void CharacterInfoView::RefreshCenterIcon() {
    if (!curSelectCombineData) return;
    const GameData& data = *curSelectCombineData->gameData;
    curCenterIconObj->sprite = CharacterFigureSprite(data);
    curCenterIconObj->gameObject()->SetActive(true);
    // The colour system may be absent; the frame then keeps the colour it had.
    if (const ColorSystem* colors = ColorSystem::Inst())
        centerFrame->color = colors->GetElementColor(data.elementType);
    centerNameText->text = LocalizedName(data);
}

// Rebuilds curSkills_ from a temporary combatant, then redraws the four buttons from that list.
// With no selection the list stays empty and each button shows its empty mark.
void CharacterInfoView::RefreshSkills() {
    curSkills_.clear();
    if (curSelectCombineData) {
        // The figure's own skills: the combatant built for it, its battle behaviour off (the
        // object goes straight back to its pool).
        Component* made =
            CharacterDatabaseStaticJson::Inst().CreateCharacterObject(curSelectCombineData->userData->idx);
        // The cast also yields null when no object was made, so either failure simply leaves the
        // character without skills.
        if (auto* figure = dynamic_cast<BaseCharacter*>(made)) {
            const TurnOnBehaviourView* panel = TurnOnBehaviourView::Inst();
            for (const SkillData& skill : figure->skills) {
                const BaseBehaviour* b = skill.skillData.get();
                // Entries without a behaviour are left out and the rest close up: if the second of
                // three is missing, the third one appears on button 2.
                if (!b) continue;
                // The texts are copied into owned strings, so the description card can still show
                // them after the combatant has gone back to its pool.
                SkillShown shown{BehaviourName(*b), BehaviourDescription(*b),
                                 b->iconSprite,     {},
                                 b->IsPassive(),    Color::White()};
                // Passive skills get their cost text here, mana as a plain number and health as a
                // percentage, with fixed colours when the battle panel does not exist. Active
                // skills ask the behaviour itself for the text.
                if (shown.passive) {
                    if (b->useCostType == BaseBehaviour::UseCostType::mp) {
                        shown.costText = "MP " + std::to_string(b->useCost);
                        shown.costColor = panel ? panel->skillMpTextColor : Color{0.302f, 0.651f, 1.0f, 1.0f};
                    } else if (b->useCostType == BaseBehaviour::UseCostType::hp) {
                        shown.costText = "HP " + std::to_string(b->useCost) + "%";
                        shown.costColor =
                            panel ? panel->skillHpTextColor : Color{0.878f, 0.271f, 0.271f, 1.0f};
                    } else {
                        shown.costText = Localize("NONE");
                        shown.costColor = panel ? panel->skillMpTextColor : Color{0.302f, 0.651f, 1.0f, 1.0f};
                    }
                } else {
                    shown.costText = b->GetBehaviourCostText();
                    // Without the panel the cost keeps the white it was initialised with.
                    if (panel) shown.costColor = panel->GetBehaviourCostTextColor(b);
                }
                curSkills_.push_back(std::move(shown));
            }
        }
        // Outside the cast check, so an object that is not a BaseCharacter is put away too, and
        // after the loop, which still reads its skills.
        if (made) made->gameObject()->SetActive(false);
    }
    const ColorSystem* colors = ColorSystem::Inst();
    for (int k = 1; k <= kSkillButtonCount; ++k) {
        IconCell& cell = *skillButtons[k - 1];
        // Buttons past the end of the list count as empty; skills beyond the fourth stay in the
        // list but have no button.
        const bool has = k <= static_cast<int>(curSkills_.size());
        const Color active = colors ? colors->skillActiveFrameColor : style::kPrimaryColor;
        const Color passive = colors ? colors->skillPassiveFrameColor : style::kSecondaryColor;
        // The test of has comes first and guards the index. Empty buttons take the active frame
        // colour.
        cell.Clear(has && curSkills_[k - 1].passive ? passive : active);
        if (has)
            cell.SetPicture(curSkills_[k - 1].iconSprite, IconCell::Layout::Item);
        else
            cell.emptyMark->SetActive(true);
    }
}

void CharacterInfoView::HideSkillInfo() {
    // The check allows a call before BuildCenter has made the card.
    if (skillInfoObj) skillInfoObj->SetActive(false);
}

// Expects a number from 1 upwards. Pressing an empty button only hides the card and leaves the
// remembered number alone.
void CharacterInfoView::ButtonSkillInfo(int num) {
    if (num > static_cast<int>(curSkills_.size())) {
        HideSkillInfo();
        return;
    }
    // The same button toggles the card without refilling it, so the remembered number holds only
    // for the curSkills_ its texts came from. After another press has hidden the card, this also
    // brings it back.
    if (num == prevSelectSkillInfoNum) {
        skillInfoObj->SetActive(!skillInfoObj->activeSelf());
        return;
    }
    prevSelectSkillInfoNum = num;
    const SkillShown& skill = curSkills_[num - 1];
    skillNameText->text = skill.displayName;
    skillDescriptionText->text = skill.description;
    skillCostText->text = skill.costText;
    skillCostText->color = skill.costColor;
    const TurnOnBehaviourView* panel = TurnOnBehaviourView::Inst();
    skillTypeText->text = Localize(skill.passive ? "PASSIVE" : "ACTIVE");
    skillTypeText->color = skill.passive
                               ? (panel ? panel->skillPassiveColor : Color{0.365f, 0.663f, 0.914f, 1.0f})
                               : (panel ? panel->skillActiveColor : Color{0.949f, 0.702f, 0.239f, 1.0f});
    // The mark shows the character's element, not one belonging to the skill.
    if (const ColorSystem* colors = ColorSystem::Inst(); colors && curSelectCombineData)
        skillElementMark->color = colors->GetElementColor(curSelectCombineData->gameData->elementType);
    skillInfoObj->SetActive(true);
}

// Resolves each slot in two steps: the worn identifier finds the owned piece, which knows its
// upgrade and lock, and the piece's idx finds the static data with grade and icon.
void CharacterInfoView::RefreshEquipments() {
    const ColorSystem* colors = ColorSystem::Inst();
    for (int k = 1; k <= kEquipmentSlotCount; ++k) {
        IconCell& cell = *equipmentSlots[k - 1];
        // Clearing comes before the selection check, so slots do not keep the previous character's
        // pieces when nothing is selected.
        cell.Clear(Color::Black());
        if (!curSelectCombineData) continue;
        // Slots are keyed from 0, buttons from 1. Both a missing key and an empty identifier mean
        // nothing is worn.
        const std::string* worn = curSelectCombineData->userData->equipedEquipments.Find(k - 1);
        auto* piece =
            worn && !worn->empty() ? UserInventoryDatabase::Inst().FindEquipmentData(*worn) : nullptr;
        const EquipmentData* data =
            piece ? ItemDatabaseResoucesLoad::Inst().FindEquipmentData(piece->idx) : nullptr;
        // An empty slot shows the mark of a place to fill, as the skill and deck slots do.
        cell.emptyMark->SetActive(!data);
        // Past this point piece is also non-null, since data is looked up only through it.
        if (!data) continue;
        cell.frame->color = colors ? colors->GetGradeColor(data->gradeType) : style::kSecondaryColor;
        cell.SetPicture(data->iconSprite, IconCell::Layout::Item);
        cell.bottomText->text = "+" + std::to_string(piece->upgrade);
        cell.lockMark->SetActive(piece->isLocked);
    }
}

// Fills the information tab and the extra stats from the selected entry, and leaves the old
// contents when there is none.
void CharacterInfoView::RefreshRightInfo() {
    if (!curSelectCombineData) return;
    const auto& user = *curSelectCombineData->userData;
    const GameData& data = *curSelectCombineData->gameData;
    const ColorSystem* colors = ColorSystem::Inst();
    gradeText->text = GradeLine(data.gradeType);
    if (colors) gradeText->color = colors->GetGradeColor(data.gradeType);
    nameText->text = LocalizedName(data);
    const std::string position = BattlePositionTypeName(data.battlePositionType);
    if (colors)
        positionFrame->color = positionText->color = colors->GetBattlePositionColor(data.battlePositionType);
    const SpriteSystem* sprites = SpriteSystem::Inst();
    // Without a sprite system the position's name itself is used as the sprite name.
    positionIcon->sprite = sprites ? sprites->GetUIIcons(position) : position;
    positionText->text = Localize("position_" + position);
    // Locked: the mark in white; open: in the grey of an enabled button.
    lockIcon->gameObject()->name = user.isLocked ? "lock_on" : "lock_off";
    lockIcon->color = user.isLocked || !colors ? Color::White() : colors->buttonGrayBackEnable;

    // The level keeps the label's own colour and only the maximum is white. The maximum depends on
    // transcendence, so it has to be worked out again for each character.
    levelText->text = std::to_string(user.level) + "<color=#FFFFFF>/" +
                      std::to_string(CharacterDatabaseStaticJson::CalculateMaxLevel(user.transcendence)) +
                      "</color>";
    // The row of the current level gives the experience that fills the bar: 250 of 1000 gives 0.25
    // and "25.00%". A missing row or a zero maximum shows an empty bar and avoids dividing by
    // zero.
    const auto* row = ValueDatabaseStaticJson::Inst().FindOfIdx(user.level);
    const float fill =
        row && row->maxExp > 0 ? static_cast<float>(user.exp) / static_cast<float>(row->maxExp) : 0.0f;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f%%", fill * 100.0f);
    expText->text = percent;
    expBar->fillAmount = fill;
    upgradeText->text =
        "+" + std::to_string(user.upgrade) + "/" + std::to_string(CharacterDatabaseStaticJson::Max_Upgrade);
    transcendenceText->text = "+" + std::to_string(user.transcendence) + "/" +
                              std::to_string(CharacterDatabaseStaticJson::Max_Transcendence);

    // Must precede the texts below, as statText reads this member.
    curStats = GetFullStat(*curSelectCombineData);
    // Formats one stat, coloured by how equipment moves it. A stat absent from the map reads as a
    // white 0; others are rounded up, so 12.1 shows 13, unless general form is asked for, which
    // keeps 12.5 as it is.
    auto statText = [&](StatType type, bool general) {
        auto it = curStats.find(type);
        if (it == curStats.end()) return std::string("<color=#FFFFFF>0</color>");
        const float value = it->second.ResultPoint();
        const std::string shown =
            general ? GeneralNumber(value) : std::to_string(static_cast<long long>(std::ceil(value)));
        return "<color=" + GetStatColor(it->second.IsLowHighEquipment()) + ">" + shown + "</color>";
    };
    // Speed alone keeps its decimals, so small differences in it stay visible.
    for (size_t i = 0; i < std::size(kMainStats); ++i)
        statTexts[i]->text = statText(kMainStats[i].type, kMainStats[i].type == StatType::speed);
    // Filled even while the extra card is hidden, so it already holds this character's values when
    // it opens.
    for (size_t i = 0; i < std::size(kMoreStats); ++i)
        moreStatTexts[i]->text = statText(kMoreStats[i].type, false);
}

}  // namespace ravenmark
