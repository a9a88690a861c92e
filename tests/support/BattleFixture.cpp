/*
 * Builds a running battle scene and lets tests place combatants and drive hits, effects and turns
 * by hand. The constructor sets up the services, the battle, its panel and its display, then swaps
 * in scripted random rules. A test adds combatants, queues the draws it needs with Roll, acts, and
 * reads the outcome from the floating texts.
 */
#include "tests/support/BattleFixture.h"

#include <algorithm>

#include "battle/BattleScene.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/ObjectPool.h"
#include "foundation/presentation/SoundSystem.h"
#include "screens/battle/BattleFieldDisplay.h"
#include "screens/battle/EffectResources.h"
#include "screens/battle/FloatingTexts.h"
#include "screens/battle/TurnOnBehaviourView.h"

namespace ravenmark::testing {

BattleFixture::BattleFixture() {
    // The services enter the scene first, so they exist by the time the battle and its views are
    // built.
    GameObject* services = engine.scene().CreateObject("Services");
    services->AddComponent<ObjectPool>();
    services->AddComponent<ColorSystem>();
    services->AddComponent<SoundSystem>();
    services->AddComponent<EffectResources>();
    battle = BuildBattleScene(engine.scene());
    panel = TurnOnBehaviourView::Build(*battle);
    display = BattleFieldDisplay::Build(*battle);
    auto scripted = std::make_unique<ScriptedRandom>(7);
    // The raw pointer has to be taken before the move below, which hands ownership to
    // battle->random and leaves scripted null.
    rolls = scripted.get();
    battle->random.ReplaceRules(std::move(scripted));
    battle->rootView->SetActive(true);
    engine.Run(1);
}

BaseCharacter* BattleFixture::Add(bool ally, int slot,
                                  std::initializer_list<std::pair<StatType, float>> stats) {
    GameObject* object = engine.scene().CreateObject((ally ? "Ally" : "Enemy") + std::to_string(slot));
    BaseCharacter* c = object->AddComponent<BaseCharacter>();
    records.push_back(std::make_unique<GameData>());
    // The fixture owns the record and the character only points to it. Each record has its own
    // heap allocation, so growing the vector does not move it.
    c->gameCharacterData = records.back().get();
    c->isAlly = ally;
    c->placeNum = slot;
    c->curBattleMode = battle;
    // Only the first entry names std::pair: it fixes the element type that the other braces
    // convert to.
    for (auto [type, value] : {std::pair{StatType::maxHp, 100.0f},
                               {StatType::hp, 100.0f},
                               {StatType::maxMp, 50.0f},
                               {StatType::mp, 50.0f},
                               {StatType::bp, 0.0f},
                               {StatType::accuracy, 100.0f},
                               {StatType::effectAccuracy, 100.0f},
                               {StatType::shield, 0.0f}}) {
        c->SetBasePointOf(type, value);
    }
    // Runs after the defaults so that a test's value wins: {StatType::hp, 40.0f} writes hp as 100,
    // then as 40, giving 40/100.
    for (auto [type, value] : stats)
        c->SetBasePointOf(type, value);
    battle->display->ClaimHUDView(*c);
    (ally ? battle->playerList : battle->enemyList).push_back(c);
    battle->characterList.push_back(c);
    return c;
}

BattleFixture& BattleFixture::Roll(std::initializer_list<float> values) {
    for (float v : values)
        rolls->PushFloat(v);
    return *this;
}

DamageData BattleFixture::Hit(BaseCharacter* owner, BaseCharacter* target, float damage) {
    DamageData hit;
    hit.owner = owner;
    hit.target = target;
    hit.ignoreDodge = true;
    hit.ignoreBlock = true;
    hit.damage = damage;
    return hit;
}

// Has to run before Offer, as Put does, because Offer passes the effect straight on to the target.
void BattleFixture::SkipRolls(BaseEffectData& effect) {
    effect.ignoreEffectChance = true;
    effect.ignoreResist = true;
    effect.ignoreAccuracy = true;
}

void BattleFixture::Offer(const std::shared_ptr<BaseEffectData>& effect, BaseCharacter* target,
                          BaseCharacter* owner) {
    effect->ownerCharacter = owner;
    target->OnAddStatEffect(effect);
}

void BattleFixture::TurnStart(BaseCharacter* c) {
    for (const EventList::Handler& handler : c->OnTurnInitListener.Snapshot())
        handler.call();
}

void BattleFixture::TurnEnd(BaseCharacter* c) {
    c->OnTurnEndListener.Invoke();
}

std::vector<std::string> BattleFixture::Texts() const {
    return display->floatingTexts->Shown();
}

// Compares whole texts, so Shows("10") is false while only "-10" is displayed.
bool BattleFixture::Shows(const std::string& text) const {
    const auto shown = Texts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

}  // namespace ravenmark::testing
