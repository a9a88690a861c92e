/*
 * Builds the currency bar and finds the amount text of a currency. BuildCurrencyBar walks kOrder
 * and stores each entry's text under the same index in amounts, and AmountOf relies on that shared
 * index. The amounts start at "0" and are written later through the returned struct.
 */
#include "ui/widgets/CurrencyBar.h"

#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

Text* CurrencyBar::AmountOf(MoneyType moneyType) const {
    for (size_t i = 0; i < kOrder.size(); ++i) {
        if (kOrder[i] == moneyType) return amounts[i];
    }
    // A currency the bar doesn't show gives null, so callers must check the result.
    return nullptr;
}

CurrencyBar BuildCurrencyBar(const ViewBuilder& parent) {
    namespace style = widget_style;
    constexpr float kEntryWidth = 300.0f, kGap = 20.0f, kIcon = 64.0f, kRightMargin = 40.0f;
    ViewBuilder bar = parent.Child("CurrencyBar").Anchor({0, 1}, {1, 1});
    // Both anchors lie on the parent's top edge, so the offsets alone set the height, hanging the
    // bar down from that edge.
    bar.layout().offsetMin = {0, -style::kTopBarHeight};
    bar.layout().offsetMax = {0, 0};
    bar.AddImage(style::kBarSprite, style::kBarColor);

    CurrencyBar made;
    made.object = bar.object();
    const SpriteSystem* sprites = SpriteSystem::Inst();
    // Right-aligned, the first currency leftmost.
    const float count = static_cast<float>(CurrencyBar::kOrder.size());
    for (size_t i = 0; i < CurrencyBar::kOrder.size(); ++i) {
        const std::string name = MoneyTypeName(CurrencyBar::kOrder[i]);
        // This is the entry's right edge, measured from the bar's right edge. With five entries
        // the last gets -40 and the first -40 - 4 * 320 = -1320; half the width is then taken off
        // to reach the centre.
        const float right = -kRightMargin - (count - 1 - static_cast<float>(i)) * (kEntryWidth + kGap);
        ViewBuilder entry = bar.Child(name).Anchor({1, 0.5f}, {1, 0.5f}).Size(kEntryWidth, 68);
        entry.At(right - kEntryWidth / 2, 0);
        entry.AddImage(style::kPanelSprite, style::kPanelColor);
        entry.Child("Icon")
            .Anchor({0, 0.5f}, {0, 0.5f})
            .Size(kIcon, kIcon)
            .At(kIcon / 2 + 4, 0)
            .AddImage(sprites ? sprites->GetUIIcons(name) : std::string());
        ViewBuilder amount = entry.Child(name + "Text").Stretch();
        amount.layout().offsetMin = {kIcon + 16, 0};
        amount.layout().offsetMax = {-16, 0};
        made.amounts[i] = amount.AddText("0", style::kBodyFontSize, TextAnchor::MiddleRight);
        made.amounts[i]->color = style::kSecondaryTextColor;
    }
    return made;
}

}  // namespace ravenmark
