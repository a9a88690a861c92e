/*
 * Turns a stat modifier into its display text and picks the colour to go with it.
 */
#include "screens/common/ModifierText.h"

#include <cstdio>

#include "foundation/presentation/ColorSystem.h"

namespace ravenmark {

std::string ModifierValueText(const BaseStatModifyer& modifier) {
    char amount[32];
    // Seven digits hide float rounding noise: 0.1f widened to double still prints as "0.1". The
    // longest output fits easily in 32 characters.
    std::snprintf(amount, sizeof amount, "%.7g", static_cast<double>(modifier.amount));
    std::string text = modifier.amount >= 0.0f ? "+" : "";
    text += amount;
    if (modifier.statModifyType != StatModifyType::Fixed) text += "%";
    return text;
}

Color ModifierValueColor(const BaseStatModifyer& modifier) {
    const ColorSystem* colors = ColorSystem::Inst();
    if (!colors) return Color::White();
    return modifier.amount > 0.0f ? colors->winTextColor : colors->loseTextColor;
}

}  // namespace ravenmark
