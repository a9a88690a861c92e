/*
 * Measures a crowded battle in two ways: the cost of a single frame while nobody falls, and the
 * time of a whole wave until one side is gone. Both build the same Field, differing only in hit
 * points, and advance its engine by sixtieths of a second.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/behaviours/BaseSkill.h"
#include "bench/ShownField.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserInfoDatabase.h"
#include "screens/battle/BattleFieldDisplay.h"

namespace ravenmark {
namespace {

// Six against six on automatic play, each with the plain attack of a new skill,
// on the field's display (heads-up displays, floating texts, reactions).
struct Field {
    HeadlessEngine engine{HeadlessOptions{.seed = 5}};
    BattleModeView* battle = nullptr;
    BattleFieldDisplay* display = nullptr;
    StageData stage;
    // Owns the data the combatants point to. Each record has its own allocation, so those pointers
    // stay good as the vector grows.
    std::vector<std::unique_ptr<GameData>> records;

    explicit Field(float hp) {
        const ShownField field = BuildShownField(engine);
        battle = field.battle;
        display = field.display;
        UserInfoDatabase::Inst().autoBattle = true;
        stage.maximumTurn = 0;
        battle->curStageData = &stage;
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < 6; ++slot) {
                BaseCharacter* c = engine.scene().CreateObject("c")->AddComponent<BaseCharacter>();
                records.push_back(std::make_unique<GameData>());
                c->gameCharacterData = records.back().get();
                c->isAlly = side == 0;
                c->placeNum = slot;
                c->curBattleMode = battle;
                // Speed rises by 0.05 a slot, from 0.8 in slot 0 to 1.05 in slot 5, alike on both
                // sides.
                for (auto [type, value] : {std::pair{StatType::maxHp, hp},
                                           {StatType::hp, hp},
                                           {StatType::attack, 30.0f},
                                           {StatType::speed, 0.8f + 0.05f * slot},
                                           {StatType::accuracy, 100.0f}}) {
                    c->SetBasePointOf(type, value);
                }
                c->skills.push_back(SkillData{std::make_shared<BaseSkill>()});
                c->skills.back().skillData->SetOwner(c);
                (c->isAlly ? battle->playerList : battle->enemyList).push_back(c);
                battle->characterList.push_back(c);
                display->ClaimHUDView(*c);
            }
        }
        // Started only once both sides are complete.
        battle->PlayingBattleWave();
    }
    // Automatic play was switched on in a shared singleton, so it is reset for the next field.
    ~Field() { UserInfoDatabase::ResetInstance(); }
    bool WaveOver() const {
        return battle->GetAllyAliveCharacterCount() == 0 || battle->GetEnemyAliveCharacterCount() == 0;
    }
};

// One frame of a full field: gauges filling, turns given, behaviours and hits running.
void BM_BattleFrame(benchmark::State& state) {
    // A billion hit points against an attack of 30 keep both sides standing however many frames
    // are timed.
    Field field(1e9f);
    for (auto _ : state)
        field.engine.Frame(1.0f / 60.0f);
    state.counters["turns"] = static_cast<double>(field.battle->usedTurnAll);
}
BENCHMARK(BM_BattleFrame);

// A whole automatic wave in virtual time.
void BM_AutoWave(benchmark::State& state) {
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Built while the clock is paused, and held by pointer so that it can be destroyed in a
        // pause too.
        auto field = std::make_unique<Field>(300.0f);
        state.ResumeTiming();
        int n = 0;
        // At most 108000 frames, thirty minutes of frame time, so a wave that never settles still
        // ends.
        while (!field->WaveOver() && n < 60 * 60 * 30) {
            field->engine.Frame(1.0f / 60.0f);
            ++n;
        }
        frames += n;
        state.PauseTiming();
        field.reset();
        state.ResumeTiming();
    }
    // The mean over all waves; one cut off at the limit adds its 108000 frames.
    state.counters["frames_per_wave"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoWave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ravenmark
