// What the command panel shows: the acting ally's information, the skill row
// and the chosen behaviour's information.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "battle/BaseCharacter.h"
#include "battle/BattleTypes.h"
#include "battle/behaviours/BaseSkill.h"
#include "battle/behaviours/BehaviourText.h"
#include "data/tables/GameData.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "screens/battle/TurnOnBehaviourView.h"
#include "ui/Localize.h"

namespace ravenmark {
namespace {

// Every text on the panel is optional: a null Text is skipped here, so the refresh methods can
// write each line without testing for it first.
void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

// A stat as the panel shows it: its result point rounded up.
std::string Whole(float value) {
    // Rounding up keeps a small positive rest visible: 0.2 hit points read as "1", not "0".
    return std::to_string(static_cast<long long>(std::ceil(value)));
}

// A float's ordinary text: the shortest digits that read back as the same value.
std::string PlainFloat(float value) {
    // to_chars writes no terminating zero, so the string is built from the two pointers. 1.5 gives
    // "1.5", where std::to_string would give "1.500000"; that form is only the fallback when the
    // conversion reports an error.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// The code must bring its own "#", as the results of GetStatColor do.
std::string Colored(const std::string& code, const std::string& value) {
    return "<color=" + code + ">" + value + "</color>";
}

// The names double as sprite keys: RefreshCharacterInfo looks the role icon up by them and falls
// back to the name itself, so rewording one changes which icon is asked for. A value outside the
// enumerators gives an empty name.
std::string BattlePositionTypeName(BattlePositionType type) {
    switch (type) {
        case BattlePositionType::Dealer:
            return "Dealer";
        case BattlePositionType::Debuffer:
            return "Debuffer";
        case BattlePositionType::Supporter:
            return "Supporter";
        case BattlePositionType::Tanker:
            return "Tanker";
        case BattlePositionType::Multi:
            return "Multi";
        case BattlePositionType::All:
            return "All";
    }
    return "";
}

// The two spaces that end each label are the gap before the value; nothing else adds one.
struct StatLine {
    const char* label;
    StatType stat;
};
// The stat lines in panel order; speed alone keeps its fractions.
constexpr StatLine kStatLines[TurnOnBehaviourView::kStatLineCount] = {
    {"HP REG  ", StatType::hpRegen},
    {"MP REG  ", StatType::mpRegen},
    {"SPE  ", StatType::speed},
    {"ATT  ", StatType::attack},
    {"DEF  ", StatType::defence},
    {"IGN DEF  ", StatType::ignoreDefence},
    {"DAM RED  ", StatType::damageReduction},
    {"ACC  ", StatType::accuracy},
    {"DOD  ", StatType::dodge},
    {"BLO  ", StatType::block},
    {"CRI CHA  ", StatType::criticalChance},
    {"CRI DAM  ", StatType::criticalDamage},
    {"EFF CHA  ", StatType::effectChance},
    {"EFF ACC  ", StatType::effectAccuracy},
    {"EFF RES  ", StatType::effectResistance},
};
// The position matters: RefreshCharacterInfo casts the index to ElementType for the label, so
// entry i must be the stat of the element whose enumerator has the value i.
constexpr StatType kElementPoints[TurnOnBehaviourView::kElementPointCount] = {
    StatType::fire, StatType::water, StatType::forest, StatType::light, StatType::dark};

// Looks the stat up with find, so drawing the panel never inserts an entry into the character's
// stats. A missing stat gives 0, which GetStatColor turns into white.
int LowHighOf(BaseCharacter& c, StatType stat) {
    auto it = c.stats.find(stat);
    return it == c.stats.end() ? 0 : it->second.IsLowHigh();
}

// "HP  <color=#E04545>{0}</color>/<color={2}>{1}</color>": the current value
// stands out while it is below (or, for the shield, above) its limit.
std::string GaugeLine(const char* label, const char* highlight, bool stands, const std::string& current,
                      const std::string& maximum, const std::string& maximumColor) {
    // With 40 of 100 hit points and an unchanged limit this gives "HP
    // <color=#E04545>40</color>/<color=#FFFFFF>100</color>".
    return std::string(label) + Colored(stands ? highlight : "#FFFFFF", current) + "/" +
           Colored(maximumColor, maximum);
}

}  // namespace

// Only exactly 1 (green) and -1 (red) are coloured; any other number, such as 2, is white.
std::string TurnOnBehaviourView::GetStatColor(int num) {
    if (num == 1) return "#00FF00";
    if (num == -1) return "#FF0000";
    return "#FFFFFF";
}

Color TurnOnBehaviourView::GetBehaviourCostTextColor(const BaseBehaviour* baseBehaviour) const {
    // The cast gives null both for a null behaviour and for one that is not a skill, so one test
    // covers both.
    const auto* skill = dynamic_cast<const BaseSkill*>(baseBehaviour);
    if (!skill) return itemCountColor;  // nothing, an item, or anything else
    // Tested before the cost type, so a passive skill that costs MP still gets the passive colour.
    if (skill->IsPassive()) return skillPassiveColor;
    switch (skill->useCostType) {
        case BaseBehaviour::UseCostType::hp:
            return skillHpTextColor;
        case BaseBehaviour::UseCostType::mp:
            return skillMpTextColor;
        default:
            return itemCountColor;
    }
}

// Fills the panel from several sources that may each be absent. The parts fed by a missing source
// keep what they showed before, while the stats come from the character itself and are rewritten
// on each call.
void TurnOnBehaviourView::RefreshCharacterInfo() {
    BaseCharacter* c = curTurnOnCharacter;
    if (!c) return;
    CharacterInfo& info = characterInfo;
    const ColorSystem* colors = ColorSystem::Inst();
    const GameData* data = c->gameCharacterData;
    const Color elementColor = colors ? colors->GetElementColor(c->Element()) : Color::White();

    if (data) {
        if (info.portrait) {
            // Without an icon of its own the character shows its figure.
            std::string icon = SpriteSystem::Inst() ? SpriteSystem::Inst()->GetCharacterIcons(data->idx) : "";
            if (icon.empty() && c->spriteRenderer) icon = c->spriteRenderer->sprite;
            info.portrait->sprite = icon;
        }
        SetText(info.nameText, LocalizedName(*data));
    }
    if (info.portraitFrame) info.portraitFrame->color = elementColor;
    SetText(info.elementText, ElementTypeName(c->Element()));
    if (info.elementText) info.elementText->color = elementColor;
    // Without a colour system the role frame keeps its colour, while the portrait frame and
    // element text above turn white.
    if (info.roleFrame && colors) info.roleFrame->color = colors->GetBattlePositionColor(c->Position());
    if (info.roleIcon) {
        const std::string role = BattlePositionTypeName(c->Position());
        const std::string icon = SpriteSystem::Inst() ? SpriteSystem::Inst()->GetUIIcons(role) : "";
        info.roleIcon->sprite = icon.empty() ? role : icon;
    }
    SetText(info.placeText, "PLACE " + std::to_string(c->placeNum));

    // The level, upgrade and experience lines come from the user's record; without one they are
    // left untouched.
    if (const UserCharacterData* record = c->userCharacterData) {
        SetText(info.levelText,
                "Lv " + std::to_string(record->level) + "/" + std::to_string(record->MaxLevel()));
        SetText(info.upgradeText,
                "+" + std::to_string(record->upgrade) + "/+" + std::to_string(record->transcendence));
        // A level without a row, or with a limit of 0, shows 0% instead of dividing by zero. With
        // 50 of 200 points the ratio is 0.25, giving "EXP 25.00%" and a bar a quarter full.
        const auto* row = ValueDatabaseStaticJson::Inst().FindOfIdx(record->level);
        const float maxExp = row ? static_cast<float>(row->maxExp) : 0.0f;
        const float ratio = maxExp > 0.0f ? static_cast<float>(record->exp) / maxExp : 0.0f;
        char exp[32];
        std::snprintf(exp, sizeof exp, "EXP %.2f%%", ratio * 100.0f);
        SetText(info.expText, exp);
        if (info.expBar) info.expBar->fillAmount = ratio;
    }

    // The comparison uses the unrounded values: 99.5 of 100 reads "100/100", yet the current value
    // is still highlighted.
    const float hp = c->BasePointOf(StatType::hp), maxHp = c->GetStatPoint(StatType::maxHp);
    SetText(info.hpText, GaugeLine("HP  ", "#E04545", hp < maxHp, Whole(hp), Whole(maxHp),
                                   GetStatColor(LowHighOf(*c, StatType::maxHp))));
    const float mp = c->BasePointOf(StatType::mp), maxMp = c->GetStatPoint(StatType::maxMp);
    SetText(info.mpText, GaugeLine("MP  ", "#E04545", mp < maxMp, Whole(mp), Whole(maxMp),
                                   GetStatColor(LowHighOf(*c, StatType::maxMp))));
    // The shield is highlighted whenever there is one at all; it is not compared with its maximum.
    const float shield = c->BasePointOf(StatType::shield);
    SetText(info.shieldText, GaugeLine("SHI  ", "#00FFFF", shield > 0.0f, Whole(shield),
                                       std::to_string(c->GetMaxShieldPoint()),
                                       GetStatColor(LowHighOf(*c, StatType::maxShield))));

    // Bounded by both lists, so a panel with fewer texts shows just the first lines of the table.
    for (size_t i = 0; i < info.statTexts.size() && i < std::size(kStatLines); ++i) {
        const StatLine& line = kStatLines[i];
        const float value = c->GetStatPoint(line.stat);
        const std::string shown = line.stat == StatType::speed ? PlainFloat(value) : Whole(value);
        SetText(info.statTexts[i], line.label + Colored(GetStatColor(LowHighOf(*c, line.stat)), shown));
    }
    for (size_t i = 0; i < info.elementTexts.size() && i < std::size(kElementPoints); ++i) {
        const StatType stat = kElementPoints[i];
        SetText(info.elementTexts[i],
                std::string(ElementTypeName(static_cast<ElementType>(i))) + "  " +
                    Colored(GetStatColor(LowHighOf(*c, stat)), Whole(c->GetStatPoint(stat))));
    }
}

// Rebuilds the whole row for the acting ally. Slots are matched to skills by index, and skills
// beyond the last slot are not shown.
void TurnOnBehaviourView::RefreshBehaviourList() {
    BaseCharacter* c = curTurnOnCharacter;
    if (!c) return;
    for (size_t i = 0; i < skillSlots.size(); ++i) {
        SkillSlot& slot = skillSlots[i];
        // A slot past the end of the skills and a skill entry without data are both treated as
        // empty.
        BaseBehaviour* behaviour = i < c->skills.size() ? c->skills[i].skillData.get() : nullptr;
        // Cleared before the empty check, so an empty slot cannot keep a previous ally's skill.
        // Without it listeners would also pile up: after three refreshes one press would select
        // three times.
        if (slot.button) slot.button->RemoveAllListeners();
        if (slot.emptyMark) slot.emptyMark->SetActive(!behaviour);
        if (slot.icon) slot.icon->gameObject()->SetActive(behaviour != nullptr);
        if (slot.costText) slot.costText->gameObject()->SetActive(behaviour != nullptr);
        if (!behaviour) continue;
        if (slot.icon) {
            // An unusable skill is only tinted; it still gets its listener below, so the player
            // can select it and read the reason in RefreshBehaviourInfo.
            slot.icon->color = behaviour->CanUseBehaviour().result ? Color::White() : iconBlindColor;
            slot.icon->sprite = behaviour->iconSprite;
        }
        if (slot.costText) {
            slot.costText->text = behaviour->GetBehaviourCostText();
            slot.costText->color = GetBehaviourCostTextColor(behaviour);
        }
        // The listener captures a bare pointer owned by the character's skill entry, so the row
        // has to be refreshed before that skill is replaced or destroyed.
        if (slot.button) slot.button->AddListener([this, behaviour] { OnBehaviourSelect(behaviour); });
    }
}

void TurnOnBehaviourView::RefreshBehaviourInfo() {
    BaseBehaviour* b = curSelectBehaviour;
    if (!b) return;
    // Asked once, so the visibility of the warning and its reason come from the same answer.
    const ResultData usable = b->CanUseBehaviour();
    if (notEnoughCostText) {
        notEnoughCostText->gameObject()->SetActive(!usable.result);
        if (!usable.result) notEnoughCostText->text = usable.reasonText;
    }
    BehaviourInfo& info = behaviourInfo;
    SetText(info.nameText, BehaviourName(*b));
    SetText(info.descriptionText, BehaviourDescription(*b));
    if (info.elementImage && b->owner && ColorSystem::Inst()) {
        info.elementImage->color = ColorSystem::Inst()->GetElementColor(b->owner->Element());
    }
    if (info.icon) info.icon->sprite = b->iconSprite;

    // Passive skills write their cost here and return early; the shared cost text and colour
    // further down are for the rest.
    if (b->IsPassive()) {
        const std::string cost = std::to_string(b->useCost);
        switch (b->useCostType) {
            case BaseBehaviour::UseCostType::mp:
                SetText(info.costText, "MP " + cost);
                break;
            // Always a percentage on the information, whatever the modifier type.
            case BaseBehaviour::UseCostType::hp:
                // A cost of 15 reads "HP 15%".
                SetText(info.costText, "HP " + cost + "%");
                break;
            default:
                SetText(info.costText, "NONE");
                break;
        }
        // Chosen here because GetBehaviourCostTextColor would return the passive colour, which
        // this view uses for the type text. Costs shown as "NONE" share the MP colour.
        if (info.costText) {
            info.costText->color =
                b->useCostType == BaseBehaviour::UseCostType::hp ? skillHpTextColor : skillMpTextColor;
        }
        SetText(info.typeText, "PASSIVE");
        if (info.typeText) info.typeText->color = skillPassiveColor;
        // Leaving here keeps the lines below from overwriting the label with "ACTIVE".
        return;
    }
    SetText(info.costText, b->GetBehaviourCostText());
    if (info.costText) info.costText->color = GetBehaviourCostTextColor(b);
    SetText(info.typeText, "ACTIVE");
    if (info.typeText) info.typeText->color = skillActiveColor;
}

}  // namespace ravenmark
