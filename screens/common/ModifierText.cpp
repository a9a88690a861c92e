/*
 * Formats a stat bonus as value text, stat name and colour. The three are independent reads of one
 * modifier, so callers may use them separately.
 */
#include "screens/common/ModifierText.h"

#include <cstdio>

#include "data/tables/GameData.h"
#include "foundation/presentation/ColorSystem.h"
#include "ui/Localize.h"

namespace ravenmark {

std::string ModifierValueText(const BaseStatModifyer& modifier) {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.7g", static_cast<double>(modifier.amount));
    std::string text = modifier.amount >= 0.0f ? "+" : "";
    text += amount;
    if (modifier.statModifyType != StatModifyType::Fixed) text += "%";
    return text;
}

std::string ModifierStatName(const BaseStatModifyer& modifier) {
    return Localize(StatNameKey(modifier.statType));
}

Color ModifierValueColor(const BaseStatModifyer& modifier) {
    const ColorSystem* colors = ColorSystem::Inst();
    if (!colors) return Color::White();
    // Zero counts as not winning here, although its text reads "+0": the sign test includes 0,
    // this one doesn't.
    return modifier.amount > 0.0f ? colors->winTextColor : colors->loseTextColor;
}

}  // namespace ravenmark
