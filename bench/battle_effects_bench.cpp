#include <benchmark/benchmark.h>

#include "battle/effects/DamageBurnEffectData.h"
#include "bench/ShownField.h"
#include "platform/headless/HeadlessEngine.h"
#include "screens/battle/BattleFieldDisplay.h"

namespace ravenmark {
namespace {

// Two combatants on a bare battle field with the presentation services and the field's display.
struct Field {
    HeadlessEngine engine;
    BattleModeView* battle;
    BattleFieldDisplay* display;
    BaseCharacter* attacker;
    BaseCharacter* target;

    Field() {
        const ShownField field = BuildShownField(engine);
        battle = field.battle;
        display = field.display;
        attacker = Make(false);
        target = Make(true);
    }

    BaseCharacter* Make(bool ally) {
        BaseCharacter* c =
            engine.scene().CreateObject(ally ? "Ally" : "Enemy")->AddComponent<BaseCharacter>();
        c->isAlly = ally;
        c->curBattleMode = battle;
        for (auto [type, value] : {std::pair{StatType::maxHp, 100.0f},
                                   {StatType::hp, 100.0f},
                                   {StatType::attack, 100.0f},
                                   {StatType::accuracy, 100.0f},
                                   {StatType::effectAccuracy, 100.0f},
                                   {StatType::dodge, 10.0f},
                                   {StatType::block, 10.0f}}) {
            c->SetBasePointOf(type, value);
        }
        display->ClaimHUDView(*c);
        battle->characterList.push_back(c);
        return c;
    }
};

// One hit through the defensive rules (dodge and block rolls) with its text, and the frame
// that returns the text to its pool (so the pool stays at its working size).
void BM_DamageStep(benchmark::State& state) {
    Field f;
    DamageData hit;
    hit.owner = f.attacker;
    hit.target = f.target;
    hit.damage = -1;
    for (auto _ : state) {
        f.target->OnDamaged(hit);
        f.target->SetBasePointOf(StatType::hp, 100);
        f.engine.Frame(1.1f);
    }
}
BENCHMARK(BM_DamageStep);

// Offering a burn (rolls, icon, listeners, amount) and taking it off again.
void BM_EffectApply(benchmark::State& state) {
    Field f;
    DamageBurnEffectData burn;
    burn.ownerCharacter = f.attacker;
    for (auto _ : state) {
        auto copy = burn.DeepCopy();
        f.target->OnAddStatEffect(copy);
        copy->ClearEffectData();
        f.engine.Frame(1.1f);  // frees the destroyed icon and hides the text
    }
}
BENCHMARK(BM_EffectApply);

}  // namespace
}  // namespace ravenmark
