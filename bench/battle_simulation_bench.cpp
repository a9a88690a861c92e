#include <benchmark/benchmark.h>

#include "battle/simulation/BattleSimulation.h"

namespace {

// One whole automatic battle of the first-run deck on the first adventure
// stage, headless, in virtual time.
void BM_SimulateBattle(benchmark::State& state) {
    uint64_t seed = 1;
    uint64_t frames = 0;
    for (auto _ : state) {
        const auto outcome =
            ravenmark::simulation::PlayBattle("", ravenmark::BattleModeType::Adventure, 1, {}, seed++);
        frames += outcome.frames;
        benchmark::DoNotOptimize(outcome.turns);
    }
    state.counters["frames_per_battle"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["seconds_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SimulateBattle)->Unit(benchmark::kMillisecond);

}  // namespace
