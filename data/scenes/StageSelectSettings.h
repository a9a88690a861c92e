#pragma once
// The scene settings of the road into a battle: the mode list and the stage screen with its two
// list pop-ups.
#include <cstdint>
#include <string>
#include <vector>

#include "data/json/Schema.h"

namespace ravenmark {

struct StageSelectSettings {
    static constexpr const char* kResource = "GameData/Scenes/BattleStageSelectView";
    // The mode buttons' labels, a localization key per mode in mode order.
    std::vector<std::string> modeLabelKeys;
    int32_t stageEntriesPerRow = 5;
    int32_t rewardIconCount = 5;  // loot icons in each reward row of the stage information
    int32_t characterEntriesPerRow = 5;
    int32_t relicEntriesPerRow = 5;
    // The character list's filter buttons: 1 keeps all, k >= 2 the element of value k - 2.
    std::vector<std::string> filterLabelKeys;
};

template <>
const Schema<StageSelectSettings>& SchemaOf<StageSelectSettings>();

}  // namespace ravenmark
