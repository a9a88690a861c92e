/*
 * Builds the bottom tab bar and spaces its active tabs evenly about the centre. BuildTabBar makes
 * the highlight and one button per tab, without click listeners, and then calls LayOutShownTabs.
 * After a tab is activated or deactivated, LayOutShownTabs has to run again, and MoveHighlightTo
 * after it, because the highlight copies the tab's position at that moment.
 */
#include "ui/widgets/TabBar.h"

#include <algorithm>

#include "foundation/presentation/ButtonSound.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

constexpr float kTabWidth = 200.0f;
constexpr float kTabHeight = 116.0f;
constexpr float kMaxSpacing = 220.0f;

}  // namespace

TabBar BuildTabBar(const ViewBuilder& parent, const std::vector<TabBar::Tab>& tabs) {
    namespace style = widget_style;
    ViewBuilder bar = parent.Child("BottomBar").Anchor({0, 0}, {1, 0});
    bar.layout().offsetMin = {0, 0};
    bar.layout().offsetMax = {0, style::kBottomBarHeight};
    bar.AddImage(style::kBarSprite, style::kBarColor);

    TabBar made;
    made.object = bar.object();
    ViewBuilder highlight = bar.Child("ButtonEffect").Size(kTabWidth + 20, kTabHeight + 14);
    highlight.AddImage(style::kHighlightSprite, style::kPrimaryColor)->raycastTarget = false;
    made.highlight = highlight.object();
    for (size_t i = 0; i < tabs.size(); ++i) {
        ViewBuilder tab = bar.Child("Tab" + std::to_string(i + 1)).Size(kTabWidth, kTabHeight);
        tab.AddImage(style::kButtonSprite, style::kSecondaryColor);
        tab.object()->AddComponent<Button>();
        tab.object()->AddComponent<ButtonSound>();
        tab.Child("Icon").Size(60, 60).At(0, 18).AddImage(tabs[i].iconSprite)->raycastTarget = false;
        Text* label = tab.Child("Text").Size(kTabWidth - 8, 40).At(0, -36).AddText(tabs[i].labelKey, 26);
        label->color = style::kSecondaryTextColor;
        made.tabs.push_back(tab.object());
    }
    made.LayOutShownTabs();
    return made;
}

void TabBar::LayOutShownTabs() const {
    std::vector<GameObject*> shown;
    for (GameObject* tab : tabs) {
        if (tab->activeSelf()) shown.push_back(tab);
    }
    // A few tabs keep the maximum spacing, while more of them share the canvas width. The lower
    // bound of 1 avoids dividing by zero when no tab is active.
    const float spacing =
        std::min(kMaxSpacing, widget_style::kCanvasWidth / std::max<size_t>(1, shown.size()));
    // Three tabs 220 apart start at -220 and go on to 0 and 220. With none active the unsigned
    // subtraction wraps, but the loop below then doesn't run and the value goes unused.
    const float first = -spacing * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i)
        ViewBuilder(shown[i]).At(first + spacing * static_cast<float>(i), 0);
}

void TabBar::MoveHighlightTo(const GameObject* tab) const {
    const RectLayout* at = tab->GetComponent<RectLayout>();
    // The midpoint of the offsets is the tab's centre relative to its anchors: a 200-wide tab at
    // 220 has offsets 120 and 320. This fits the highlight only while both have the same anchors.
    const Vector2 centre = (at->offsetMin + at->offsetMax) * 0.5f;
    ViewBuilder(highlight).At(centre.x, centre.y);
}

}  // namespace ravenmark
