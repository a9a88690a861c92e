#pragma once
#include <cstdint>

#include "foundation/Enums.h"
#include "player/OrderedMap.h"
#include "player/UserDatabase.h"

namespace ravenmark {

// Per battle mode: the highest cleared stage and the stage, character deck and relic deck last
// chosen there; and whether the battle being fought is automatic only.
class UserBattleModeDatabase final : public UserDatabase<UserBattleModeDatabase> {
  public:
    static constexpr const char* ClassName = "UserBattleModeDatabase";

    // Stored fields, in their stored order. Every map has an entry for every mode, None included.
    OrderedMap<BattleModeType, int32_t> selectedStageNums;
    OrderedMap<BattleModeType, int32_t> selectedDeckNums;
    OrderedMap<BattleModeType, int32_t> selectedRelicDeckNums;
    OrderedMap<BattleModeType, int32_t> highestStageNums;  // 0 = nothing cleared yet
    bool autoBattleOnly = false;

    UserBattleModeDatabase();
    struct Empty {};
    explicit UserBattleModeDatabase(Empty) {}

    int32_t GetBattleModeClearedStageNum(BattleModeType battleModeType) const;
    // The highest stage the player may enter: one past the last cleared.
    int32_t GetBattleModeHighestStageNum(BattleModeType battleModeType) const;
    // Raises the highest cleared stage to `num`; never lowers it.
    void AddHighestStageNum(BattleModeType battleModeType, int32_t num);

    int32_t GetSelectedStageNum(BattleModeType battleModeType) const;
    void SetStageNum(BattleModeType battleModeType, int32_t num) { selectedStageNums[battleModeType] = num; }
    int32_t GetSelectedDeckNum(BattleModeType battleModeType) const;
    void SetDeckNum(BattleModeType battleModeType, int32_t num) { selectedDeckNums[battleModeType] = num; }
    int32_t GetSelectedRelicDeckNum(BattleModeType battleModeType) const;
    void SetRelicDeckNum(BattleModeType battleModeType, int32_t num) {
        selectedRelicDeckNums[battleModeType] = num;
    }

    // The leaderboard score: cleared stages summed over Adventure .. Devildom.
    int64_t TotalClearedStageCount() const;

    friend bool operator==(const UserBattleModeDatabase&, const UserBattleModeDatabase&) = default;
};

}  // namespace ravenmark
