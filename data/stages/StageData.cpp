#include "data/stages/StageData.h"

#include "data/json/ModifierSchema.h"
#include "data/tables/CharacterDatabaseStaticJson.h"

namespace ravenmark {

void EnemyCharacterData::SetBaseStats() {
    stats = CharacterDatabaseStaticJson::Inst().GetEnemyCustomBaseStats(idx, level, upgrade, enemyPowerType);
}

DropLootRef StageData::DefaultScroll(float percentage) {
    auto scroll = std::make_shared<ScrollDropLootData>();
    scroll->detailLootType = LootScrollType::NormalCharacterScroll;
    scroll->dropPercentage = percentage;
    scroll->count = 1;
    return scroll;
}

// A stored stat: {"statType": 8, "basePoint": 120.5}.
template <>
const Schema<BaseStat>& SchemaOf<BaseStat>() {
    static const Schema<BaseStat> schema =
        Schema<BaseStat>()
            .Custom("statType",
                    [](const Json& value, BaseStat& stat, const ReadContext& context) {
                        ReadValue(value, stat.statType, context);
                        if (context.strict() && value.is_number() && !IsStatType(ToInt(stat.statType)))
                            context.ReportHere("value " + std::to_string(ToInt(stat.statType)) +
                                               " is not a StatType (0 to 21, 100 to 105)");
                    })
            .Custom("basePoint", [](const Json& value, BaseStat& stat, const ReadContext& context) {
                float point = stat.BasePoint();
                ReadValue(value, point, context);
                stat.SetBasePoint(point);
            });
    return schema;
}

template <>
const Schema<EnemyCharacterData>& SchemaOf<EnemyCharacterData>() {
    using E = EnemyCharacterData;
    static const Schema<E> schema = Schema<E>()
                                        .Enum("enemyPowerType", &E::enemyPowerType, EnemyPowerType::Normal,
                                              EnemyPowerType::Boss, "EnemyPowerType")
                                        .Add("idx", &E::idx)
                                        .Add("useCustomStats", &E::useCustomStats)
                                        .Add("level", &E::level)
                                        .Add("upgrade", &E::upgrade)
                                        .Add("stats", &E::stats);
    return schema;
}

template <>
const Schema<WaveData>& SchemaOf<WaveData>() {
    static const Schema<WaveData> schema = Schema<WaveData>()
                                               .Add("randomEnemyList", &WaveData::randomEnemyList)
                                               .Add("enemyCharacterDatas", &WaveData::enemyCharacterDatas);
    return schema;
}

template <>
const Schema<StageData>& SchemaOf<StageData>() {
    using S = StageData;
    static const Schema<S> schema = Schema<S>()
                                        .Enum("battleModeType", &S::battleModeType, BattleModeType::Adventure,
                                              BattleModeType::Devildom, "BattleModeType")
                                        .Add("stageNum", &S::stageNum)
                                        .Add("backgroundImageNum", &S::backgroundImageNum)
                                        .Add("level", &S::level)
                                        .Add("upgrade", &S::upgrade)
                                        .Add("maximumTurn", &S::maximumTurn)
                                        .Add("maximumItemCount", &S::maximumItemCount)
                                        .Add("coin", &S::coin)
                                        .Add("exp", &S::exp)
                                        .Add("dropLootDatas", &S::dropLootDatas)
                                        .Add("firstClearDropLootDatas", &S::firstClearDropLootDatas)
                                        .Add("waveDatas", &S::waveDatas);
    return schema;
}

}  // namespace ravenmark
