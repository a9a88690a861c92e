#include "game/StagePreview.h"

#include <array>
#include <charconv>
#include <string_view>

namespace ravenmark {

bool OpenStagePreview(Engine& /*engine*/, const std::string& modeAndStage, std::string& error) {
    constexpr std::array<std::string_view, 6> kModes = {"Adventure", "MiddleEarth", "Boss",
                                                        "Dungeon",   "SpiritEarth", "Devildom"};
    const size_t colon = modeAndStage.find(':');
    const std::string_view mode = std::string_view(modeAndStage).substr(0, colon);
    const std::string_view stageText = std::string_view(modeAndStage).substr(colon + 1);
    bool known = false;
    for (std::string_view m : kModes)
        known = known || m == mode;
    if (!known) {
        error = "unknown battle mode \"" + std::string(mode) +
                "\" (Adventure, MiddleEarth, Boss, Dungeon, SpiritEarth, Devildom)";
        return false;
    }
    int stage = 0;
    auto [end, ec] = std::from_chars(stageText.data(), stageText.data() + stageText.size(), stage);
    if (ec != std::errc() || end != stageText.data() + stageText.size() || stage < 1) {
        error = "the stage of --battle is a number from 1, not \"" + std::string(stageText) + "\"";
        return false;
    }
    error = "the battle preview needs the battle controller, which this build does not have yet";
    return false;
}

}  // namespace ravenmark
