#pragma once
// One stage of a battle mode: difficulty, look, limits, waves and loot.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/stages/DropLootData.h"
#include "foundation/BaseStat.h"

namespace ravenmark {

struct EnemyCharacterData {
    EnemyPowerType enemyPowerType = EnemyPowerType::Normal;
    int32_t idx = 0;  // 0: empty slot; -1: drawn from the wave's randomEnemyList
    bool useCustomStats = false;
    int32_t level = 1;
    int32_t upgrade = 0;
    std::vector<BaseStat> stats;  // with useCustomStats, one per StatType in ascending order

    static constexpr int32_t EmptySlot = 0;
    static constexpr int32_t RandomSlot = -1;

    bool UseCustomStatsCondition() const { return useCustomStats; }
    // Fills stats from the character table (an authoring step, not used in play).
    void SetBaseStats();

    static constexpr const char* kRecordName = "EnemyCharacterData";
    void ReadFields(FieldReader& reader);
};

struct WaveData {
    static constexpr int SlotCount = 6;
    std::vector<int32_t> randomEnemyList;
    std::vector<EnemyCharacterData> enemyCharacterDatas = std::vector<EnemyCharacterData>(SlotCount);

    static constexpr const char* kRecordName = "WaveData";
    void ReadFields(FieldReader& reader);
};

struct StageData {
    using WaveData = ravenmark::WaveData;
    using EnemyCharacterData = ravenmark::EnemyCharacterData;

    BattleModeType battleModeType = BattleModeType::Adventure;  // carried; the folder decides the mode
    int32_t stageNum = 1;
    int32_t backgroundImageNum = 1;
    int32_t level = 1;
    int32_t upgrade = 0;
    int32_t maximumTurn = 40;
    int32_t maximumItemCount = 10;
    int32_t coin = 0;  // carried; the coins come from the level value table
    int32_t exp = 0;   // carried; likewise
    std::vector<DropLootRef> dropLootDatas = {DefaultScroll(50.0f)};
    std::vector<DropLootRef> firstClearDropLootDatas = {DefaultScroll(100.0f)};
    std::vector<WaveData> waveDatas = std::vector<WaveData>(3);

    static constexpr const char* kRecordName = "StageData";
    void ReadFields(FieldReader& reader);

  private:
    static DropLootRef DefaultScroll(float percentage);
};

}  // namespace ravenmark
