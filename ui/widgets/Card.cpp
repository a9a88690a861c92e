/*
 * Lays a card out from its own size: a one-line title near the top edge and a body text filling
 * the height left below it.
 */
#include "ui/widgets/Card.h"

#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

Card BuildCard(const ViewBuilder& parent, const std::string& name, float x, float y, float width,
               float height, const std::string& titleKey) {
    namespace style = widget_style;
    constexpr float kPad = 24.0f, kTitleLine = 64.0f;
    ViewBuilder card = parent.Child(name).Size(width, height).At(x, y);
    card.AddImage(style::kPanelSprite, style::kCardColor);
    Card made;
    made.object = card.object();
    made.title = card.Child("Title")
                     .Size(width - 2 * kPad, kTitleLine)
                     .At(0, height / 2 - kPad / 2 - kTitleLine / 2)
                     .AddText(titleKey, style::kTitleFontSize, TextAnchor::MiddleLeft);
    made.title->color = style::kTitleColor;
    // For a height of 300 the title is centred at 150 - 12 - 32 = 106 and spans 74 to 138. The
    // body is 188 high, centred at -32, and spans -126 to 62.
    const float bodyHeight = height - kTitleLine - 2 * kPad;
    made.body = card.Child("Body")
                    .Size(width - 2 * kPad, bodyHeight)
                    .At(0, -height / 2 + kPad + bodyHeight / 2)
                    .AddText("", style::kBodyFontSize, TextAnchor::UpperLeft);
    made.body->color = style::kBodyColor;
    return made;
}

}  // namespace ravenmark
