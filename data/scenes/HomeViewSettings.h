#pragma once
// The home screen's scene settings: which tab of the bottom bar holds which view, with its label
// and icon. A tab whose view the game does not build yet stays hidden.
#include <cstdint>
#include <string>
#include <vector>

#include "data/json/Schema.h"

namespace ravenmark {

struct HomeTabSetting {
    int32_t number = 1;    // the tab's number in the group "HomeBottomButtons"
    std::string view;      // the tab view's class name ("BattleSelectView")
    std::string labelKey;  // a localization key
    std::string icon;      // an interface icon name ("Dealer", "Coin")
};

struct HomeViewSettings {
    static constexpr const char* kResource = "GameData/Scenes/HomeView";
    std::vector<HomeTabSetting> tabs;
};

template <>
const Schema<HomeTabSetting>& SchemaOf<HomeTabSetting>();
template <>
const Schema<HomeViewSettings>& SchemaOf<HomeViewSettings>();

}  // namespace ravenmark
