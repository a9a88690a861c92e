#pragma once
// The bar of tab buttons across the bottom of the home frame, with the highlight that marks the
// selected tab. The bar makes the buttons' look; the screen gives each its tab behaviour.
#include <string>
#include <vector>

#include "ui/ViewBuilder.h"

namespace ravenmark {

struct TabBar {
    struct Tab {
        std::string labelKey;
        std::string iconSprite;
    };
    GameObject* object = nullptr;
    GameObject* highlight = nullptr;  // "ButtonEffect", drawn under the tabs
    std::vector<GameObject*> tabs;    // "Tab1" .. "TabN", each with a Button, "Icon" and "Text"

    // Spreads the shown tabs evenly over the bar, in their order; hidden tabs take no room.
    void LayOutShownTabs() const;
    // Puts the highlight behind `tab`.
    void MoveHighlightTo(const GameObject* tab) const;
};

// The bar, anchored across the bottom of `parent`, named "BottomBar".
TabBar BuildTabBar(const ViewBuilder& parent, const std::vector<TabBar::Tab>& tabs);

}  // namespace ravenmark
