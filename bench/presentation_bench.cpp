#include <benchmark/benchmark.h>

#include "foundation/presentation/ObjectPool.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/UiElements.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

// One battle frame's floating texts: take `range` objects from a warm pool
// and hand them back, as a burst of hits does.
void BM_PoolTakeAndReturn(benchmark::State& state) {
    HeadlessEngine engine;
    ObjectPool* pool = engine.scene().CreateObject("System")->AddComponent<ObjectPool>();
    GameObject* layer = engine.scene().CreateObject("Layer");
    GameObject* text = layer->CreateChild("DamageText");
    text->AddComponent<Text>();
    pool->CreatePool("DamageText", text);
    const int burst = static_cast<int>(state.range(0));
    std::vector<GameObject*> taken;
    for (int i = 0; i < burst; ++i)
        taken.push_back(pool->GetObjIfEmptyToCreate("DamageText"));
    for (GameObject* obj : taken)
        obj->SetActive(false);
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i)
            taken[i] = pool->GetObjIfEmptyToCreate("DamageText");
        for (GameObject* obj : taken)
            obj->SetActive(false);
    }
    state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_PoolTakeAndReturn)->Arg(8)->Arg(64);

// A frame in which `range` hits each ask for the hit sound: one plays, the rest are suppressed.
void BM_DuplicateSuppressedHits(benchmark::State& state) {
    HeadlessEngine engine;
    SoundSystem* sound = engine.scene().CreateObject("System")->AddComponent<SoundSystem>();
    const int hits = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < hits; ++i)
            sound->PlayDamagedSound(0.5f);
        engine.Frame(0.06f);  // the window passes; the release routine runs
        engine.headlessAudio().played.clear();
    }
    state.SetItemsProcessed(state.iterations() * hits);
}
BENCHMARK(BM_DuplicateSuppressedHits)->Arg(1)->Arg(10);

}  // namespace
}  // namespace ravenmark
