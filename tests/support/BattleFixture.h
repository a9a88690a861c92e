#pragma once
// A small battle field for tests of hits, recovery and status effects:
// combatants made directly from stats (no tables), the presentation services
// the battle reaches for, and scripted rolls.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleModeView.h"
#include "battle/effects/BaseEffectData.h"
#include "data/tables/GameData.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
class BattleFieldDisplay;
class TurnOnBehaviourView;
}  // namespace ravenmark

namespace ravenmark::testing {

struct BattleFixture {
    HeadlessEngine engine;
    BattleModeView* battle = nullptr;
    BattleFieldDisplay* display = nullptr;  // the game's display of the field
    TurnOnBehaviourView* panel = nullptr;   // the game's command panel
    ScriptedRandom* rolls = nullptr;
    std::vector<std::unique_ptr<GameData>> records;

    BattleFixture();

    // A combatant on a side and slot with 100/100 HP, 50/50 MP, accuracy and
    // effect accuracy 100, no shield; `stats` set further base points.
    BaseCharacter* Add(bool ally, int slot, std::initializer_list<std::pair<StatType, float>> stats = {});

    // The rolls the next random draws answer, in order.
    BattleFixture& Roll(std::initializer_list<float> values);

    // A hit from `owner` that skips the dodge and block rolls.
    static DamageData Hit(BaseCharacter* owner, BaseCharacter* target, float damage);

    // An effect offered as a step would offer it, with its rolls skipped.
    template <typename T>
    std::shared_ptr<T> Put(BaseCharacter* target, BaseCharacter* owner) {
        auto effect = std::make_shared<T>();
        SkipRolls(*effect);
        Offer(effect, target, owner);
        return effect;
    }
    static void SkipRolls(BaseEffectData& effect);
    static void Offer(const std::shared_ptr<BaseEffectData>& effect, BaseCharacter* target,
                      BaseCharacter* owner);

    // What the turn flow does at a turn's start and end, without regeneration.
    static void TurnStart(BaseCharacter* c);
    static void TurnEnd(BaseCharacter* c);

    // The floating texts now shown, oldest first.
    std::vector<std::string> Texts() const;
    bool Shows(const std::string& text) const;

    void RunSeconds(float seconds) { engine.Run(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace ravenmark::testing
