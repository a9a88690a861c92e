/*
 * Defines how stages, their waves and their enemies are read from content, with the limits for
 * each field, and supplies the loot a new stage starts with. Members already hold their defaults
 * when reading starts, and stageNum is the one field marked as required.
 */
#include "data/stages/StageData.h"

#include "data/json/FieldReader.h"
#include "data/tables/CharacterDatabaseStaticJson.h"

namespace ravenmark {

// Overwrites stats using the current idx, level, upgrade and enemyPowerType, so set those first.
// It leaves useCustomStats as it was.
void EnemyCharacterData::SetBaseStats() {
    stats = CharacterDatabaseStaticJson::Inst().GetEnemyCustomBaseStats(idx, level, upgrade, enemyPowerType);
}

// Makes a new object on each call, so stages do not share one default entry. The member
// initializers pass 50 for ordinary loot and 100 for the first clear.
DropLootRef StageData::DefaultScroll(float percentage) {
    auto scroll = std::make_shared<ScrollDropLootData>();
    scroll->detailLootType = LootScrollType::NormalCharacterScroll;
    scroll->dropPercentage = percentage;
    scroll->count = 1;
    return scroll;
}

void EnemyCharacterData::ReadFields(FieldReader& r) {
    r.Read("enemyPowerType", enemyPowerType);
    // RandomSlot is -1, so -1 (random), 0 (empty) and character numbers above 0 pass, while -2 is
    // out of range.
    r.Read("idx", idx, AtLeast(RandomSlot));
    r.Read("useCustomStats", useCustomStats);
    r.Read("level", level, AtLeast(1));
    r.Read("upgrade", upgrade, AtLeast(0));
    r.Read("stats", stats);
}

void WaveData::ReadFields(FieldReader& r) {
    r.Read("randomEnemyList", randomEnemyList);
    r.Read("enemyCharacterDatas", enemyCharacterDatas);
}

void StageData::ReadFields(FieldReader& r) {
    r.Read("battleModeType", battleModeType,
           Only(BattleModeType::Adventure, BattleModeType::Devildom, "battle mode"));
    r.Read("stageNum", stageNum, Required() | AtLeast(1));
    r.Read("backgroundImageNum", backgroundImageNum);
    r.Read("level", level, AtLeast(1));
    r.Read("upgrade", upgrade, AtLeast(0));
    r.Read("maximumTurn", maximumTurn, AtLeast(1));
    r.Read("maximumItemCount", maximumItemCount, AtLeast(0));
    r.Read("coin", coin);
    r.Read("exp", exp);
    r.Read("dropLootDatas", dropLootDatas);
    r.Read("firstClearDropLootDatas", firstClearDropLootDatas);
    r.Read("waveDatas", waveDatas);
}

}  // namespace ravenmark
