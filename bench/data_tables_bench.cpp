#include <benchmark/benchmark.h>

#include "data/content/ContentCheck.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "platform/ContentDirectory.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

// Reading the character table text into records (start-up cost per table).
void BM_CharacterTableLoad(benchmark::State& state) {
    HeadlessEngine engine;
    TextResource text = engine.resources().LoadText(CharacterDatabaseStaticJson::ResourcePath);
    CharacterDatabaseStaticJson table;
    for (auto _ : state) {
        table.LoadFromText(text.text, text.file);
        benchmark::DoNotOptimize(table.characters.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(table.characters.size()));
}
BENCHMARK(BM_CharacterTableLoad);

// Every stage folder, one file per stage, as the start-up reads them.
void BM_StageFoldersLoad(benchmark::State& state) {
    HeadlessEngine engine;
    BattleStageDatabaseResourcesLoad table;
    for (auto _ : state) {
        table.Load();
        benchmark::DoNotOptimize(table.stageDatas.size());
    }
}
BENCHMARK(BM_StageFoldersLoad);

// One enemy's stats: the map filled, the element wheel, growth and power bonuses.
void BM_EnemyStatBuild(benchmark::State& state) {
    GameData data;
    data.maxHp = 500;
    data.attack = 50;
    for (auto _ : state) {
        StatMap stats;
        CharacterDatabaseStaticJson::SetBaseStats(stats, data);
        CharacterDatabaseStaticJson::SetBaseEelementPoint(stats, ElementType::LIGHT);
        CharacterDatabaseStaticJson::SetLevelAndUpgradePoint(stats, 40, 3, GradeType::SS);
        CharacterDatabaseStaticJson::SetEnemyBonusStats(stats, EnemyPowerType::Boss, 40);
        benchmark::DoNotOptimize(stats);
    }
}
BENCHMARK(BM_EnemyStatBuild);

// The whole content check of the shipped folder.
void BM_ContentCheck(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ContentChecks::Run(ravenmark::BuiltContentDirectory()));
}
BENCHMARK(BM_ContentCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ravenmark
