/*
 * Turns a lot's costs into centred rows of icon and amount. The costs are first flattened into
 * parts, the parts are grouped into lines, and each line is then measured in font sizes, shrunk if
 * it is too wide, and drawn from left to right. With no parts nothing is drawn.
 */
#include "screens/common/LotPrice.h"

#include <algorithm>
#include <vector>

#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

std::string GroupedAmount(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works leftwards in threes and stops before index 0, so no comma leads: "50000" gets one at
    // 2, "100000" only at 3.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

void AddLotPrice(const ViewBuilder& at, const LotData& lot, int count, float width, float y, int fontSize,
                 bool stacked) {
    struct Part {
        std::string icon, amount;
    };
    std::vector<Part> parts;
    for (const LotMoneyPrice& cost : lot.moneyPrices)
        if (cost.amount > 0)
            parts.push_back({MoneyTypeName(cost.moneyType), GroupedAmount(cost.amount * count)});
    for (const LotScrollPrice& cost : lot.scrollPrices)
        parts.push_back({LootScrollTypeName(cost.scrollType), GroupedAmount(cost.amount * count)});
    // Digits and commas run about 0.55 of the font size wide; a line shrinks to fit the width.
    constexpr float kDigit = 0.55f, kGap = 0.3f;  // in font sizes; kGap after an icon and between parts
    // Width of a part in font sizes: "50,000" has 6 characters, so 1 + 0.3 + 3.3 = 4.6.
    auto ems = [](const Part& part) { return 1.0f + kGap + kDigit * static_cast<float>(part.amount.size()); };
    std::vector<std::vector<const Part*>> lines;
    for (const Part& part : parts) {
        if (lines.empty() || stacked) lines.emplace_back();
        lines.back().push_back(&part);
    }
    const SpriteSystem* sprites = SpriteSystem::Inst();
    const float lineHeight = static_cast<float>(fontSize) * 1.3f;
    // Centres the block on y: two lines at font size 30 are 39 apart, at y + 19.5 and y - 19.5.
    float lineY = y + lineHeight * static_cast<float>(lines.size() - 1) / 2;
    size_t drawn = 0;
    for (const auto& line : lines) {
        float lineEms = kGap * static_cast<float>(line.size() - 1);
        for (const Part* part : line)
            lineEms += ems(*part);
        // A 4.6 wide line at font size 50 would need 230; a width of 200 brings the size down to
        // about 43.
        const float size = std::min(static_cast<float>(fontSize), width / lineEms);
        float x = -lineEms * size / 2;
        for (const Part* part : line) {
            // The count runs on across lines, so names stay unique when stacked.
            const std::string suffix = drawn == 0 ? "" : std::to_string(drawn + 1);
            ++drawn;
            at.Child("PriceIcon" + suffix)
                .Size(size, size)
                .At(x + size / 2, lineY)
                .AddImage(sprites ? sprites->GetUIIcons(part->icon) : part->icon);
            x += size * (1.0f + kGap);
            const float textWidth = kDigit * size * static_cast<float>(part->amount.size());
            // The box is one font size wider than the estimate, as spare room for wide glyphs; x
            // advances by the estimate alone.
            Text* text = at.Child("PriceText" + suffix)
                             .Size(textWidth + size, size * 1.3f)
                             .At(x + (textWidth + size) / 2, lineY)
                             .AddText(part->amount, static_cast<int>(size), TextAnchor::MiddleLeft);
            text->color = widget_style::kBodyColor;
            x += textWidth + size * kGap;
        }
        lineY -= lineHeight;
    }
}

}  // namespace ravenmark
