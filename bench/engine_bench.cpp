/*
 * Measures two costs that recur while the game runs: working out a stat after a change, and one
 * frame of the coroutine scheduler. Both benchmarks build their modifiers or routines before the
 * timed loop, so set-up is not counted. The Arg values set how many effects or routines are live.
 */
#include <benchmark/benchmark.h>

#include "foundation/BaseStat.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

// A stat read after each change: the two layers summed and combined again.
void BM_StatRecompute(benchmark::State& state) {
    BaseStat stat(StatType::attack, 1200);
    for (int i = 0; i < 4; ++i)
        stat.AddEquipment(
            std::make_shared<BaseStatModifyer>(StatModifyType::FixedRate, StatType::attack, 5.0f * i));
    std::vector<ModifierRef> effects;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        // The kinds rotate through the enumeration values 0, 1 and 2; with 8 effects they occur 3,
        // 3 and 2 times.
        effects.push_back(
            std::make_shared<BaseStatModifyer>(static_cast<StatModifyType>(i % 3), StatType::attack, 10.0f));
        stat.AddModifyer(effects.back());
    }
    for (auto _ : state) {
        // Changing the base each time means no read can reuse the previous result.
        stat.AddBaseStatPoint(1.0f);
        benchmark::DoNotOptimize(stat.ResultPoint());
    }
}
BENCHMARK(BM_StatRecompute)->Arg(0)->Arg(8)->Arg(32);

struct Idle final : ComponentOf<Idle> {};

// One frame of the scheduler with many live routines, each resumed every frame.
void BM_SchedulerFrame(benchmark::State& state) {
    HeadlessEngine engine;
    Idle* owner = engine.scene().CreateObject("owner")->AddComponent<Idle>();
    long resumes = 0;
    for (int i = 0; i < state.range(0); ++i) {
        // The counter is passed as a parameter, not captured: a coroutine keeps its parameters in
        // its own frame, while captures would die with this temporary lambda.
        owner->StartCoroutine([](long& n) -> Routine {
            for (;;) {
                ++n;
                co_await NextFrame{};
            }
        }(resumes));
    }
    for (auto _ : state)
        engine.Frame(1.0f / 60.0f);
    // Counted by the routines themselves, so the reported rate is per resume, not per frame.
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_SchedulerFrame)->Arg(10000);

}  // namespace
}  // namespace ravenmark
