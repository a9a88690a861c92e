/*
 * Keeps the player's progress and last choices in maps keyed by battle mode, which the constructor
 * fills with first-run values. Reads go through ValueOf, which answers 0 for a mode without an
 * entry and adds none. The methods here change memory only and leave saving to the caller.
 */
#include "player/UserBattleModeDatabase.h"

namespace ravenmark {
namespace {

int32_t ValueOf(const OrderedMap<BattleModeType, int32_t>& map, BattleModeType mode) {
    const int32_t* value = map.Find(mode);
    return value ? *value : 0;
}

}  // namespace

UserBattleModeDatabase::UserBattleModeDatabase() {
    // Runs up to and including None, which therefore has to stay the highest value of the enum.
    for (int32_t value = 0; value <= ToInt(BattleModeType::None); ++value) {
        const auto mode = static_cast<BattleModeType>(value);
        selectedStageNums[mode] = 1;
        selectedDeckNums[mode] = 0;
        selectedRelicDeckNums[mode] = 0;
        highestStageNums[mode] = 0;
    }
}

int32_t UserBattleModeDatabase::GetBattleModeClearedStageNum(BattleModeType battleModeType) const {
    return ValueOf(highestStageNums, battleModeType);
}

int32_t UserBattleModeDatabase::GetBattleModeHighestStageNum(BattleModeType battleModeType) const {
    // With 7 stages cleared this gives 8; on a first run it gives 1, the stage selected by
    // default.
    return ValueOf(highestStageNums, battleModeType) + 1;
}

void UserBattleModeDatabase::AddHighestStageNum(BattleModeType battleModeType, int32_t num) {
    int32_t& highest = highestStageNums[battleModeType];
    // After 7, a replayed stage 5 leaves 7 in place.
    if (num > highest) highest = num;
}

int32_t UserBattleModeDatabase::GetSelectedStageNum(BattleModeType battleModeType) const {
    return ValueOf(selectedStageNums, battleModeType);
}

int32_t UserBattleModeDatabase::GetSelectedDeckNum(BattleModeType battleModeType) const {
    return ValueOf(selectedDeckNums, battleModeType);
}

int32_t UserBattleModeDatabase::GetSelectedRelicDeckNum(BattleModeType battleModeType) const {
    return ValueOf(selectedRelicDeckNums, battleModeType);
}

int64_t UserBattleModeDatabase::TotalClearedStageCount() const {
    int64_t total = 0;
    // Stops before kBattleModeCount, so the None entry adds nothing to the score.
    for (int32_t mode = 0; mode < kBattleModeCount; ++mode)
        total += GetBattleModeClearedStageNum(static_cast<BattleModeType>(mode));
    return total;
}

}  // namespace ravenmark
