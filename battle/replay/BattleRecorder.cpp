/*
 * Builds a BattleRecord while a battle is fought. Begin wipes the previous record and copies in
 * the mode, stage, seed, deck and relics; TurnBegun and Input then append to it, and End fills in
 * the result and stops the recording. TurnBegun, Input and End do nothing unless a recording is
 * running, so a late input cannot alter a finished record.
 */
#include "battle/replay/BattleRecorder.h"

#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark::replay {
namespace {

std::vector<RecordedEquipment> EquipmentOf(const UserCharacterData& record) {
    std::vector<RecordedEquipment> worn;
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    for (const auto& [slot, uid] : record.equipedEquipments) {
        if (uid.empty()) continue;
        // A uid the inventory does not find is left out, as an empty slot is.
        if (const auto* piece = inventory.FindEquipmentData(uid))
            worn.push_back({slot, piece->idx, piece->upgrade});
    }
    return worn;
}

// The effects become one text, such as "Burn 2/1, Stun 1/1", which is compared as a whole, so a
// change in their order alone makes two states differ.
std::string EffectsOf(const BaseCharacter& c) {
    std::string text;
    for (const auto& e : c.effects) {
        if (!text.empty()) text += ", ";
        text +=
            e->displayName + " " + std::to_string(e->maintainTurn) + "/" + std::to_string(e->maintainCount);
    }
    return text;
}

}  // namespace

CombatantState StateOf(const BaseCharacter& c) {
    return {(c.isAlly ? "ally " : "enemy ") + std::to_string(c.placeNum),
            c.BasePointOf(StatType::hp),
            c.BasePointOf(StatType::mp),
            c.BasePointOf(StatType::shield),
            c.BasePointOf(StatType::bp),
            EffectsOf(c)};
}

void BattleRecorder::Begin(const BattleModeView& battle, uint64_t frame) {
    record_ = {};
    startFrame_ = frame;
    recording_ = true;
    record_.mode = battle.curBattleModeType;
    // Stage 0 stands for a battle without a current stage.
    record_.stage = battle.curStageData ? battle.curStageData->stageNum : 0;
    record_.seed = battle.random.seed();
    for (const auto& [slot, character] : battle_links::PlacedCharacters(battle.curBattleModeType)) {
        if (!character) continue;
        record_.deck.push_back({slot, character->idx, character->level, character->upgrade,
                                character->transcendence, EquipmentOf(*character)});
    }
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const std::vector<int32_t>& relicSlots = inventory.GetRelicPlaceIdxs(battle.curBattleModeType);
    for (size_t slot = 0; slot < relicSlots.size(); ++slot) {
        if (relicSlots[slot] < 0) continue;
        const auto* relic = inventory.FindRelicData(relicSlots[slot]);
        // A placed relic that the inventory does not find stays in the record with a count of 0.
        record_.relics.push_back({static_cast<int>(slot), relicSlots[slot], relic ? relic->count : 0});
    }
}

void BattleRecorder::TurnBegun(const BattleModeView& battle, uint64_t frame) {
    if (!recording_) return;
    CheckUp check;
    // The turn number comes from the check-ups already held: with two stored, the next is 3. This
    // must therefore run exactly once per turn.
    check.turn = static_cast<int>(record_.checkUps.size()) + 1;
    check.step = StepAt(frame);
    check.rolls = battle.random.ruleRolls();
    for (const BaseCharacter* c : battle.characterList)
        check.combatants.push_back(StateOf(*c));
    record_.checkUps.push_back(std::move(check));
}

void BattleRecorder::Input(RecordedInput input, uint64_t frame) {
    if (!recording_) return;
    input.step = StepAt(frame);
    record_.inputs.push_back(std::move(input));
}

void BattleRecorder::End(const BattleModeView& battle, uint64_t frame) {
    if (!recording_) return;
    // A win needs an ally standing and no enemy left, so a battle in which both sides fell counts
    // as lost.
    record_.result = {battle.GetAllyAliveCharacterCount() > 0 && battle.GetEnemyAliveCharacterCount() == 0,
                      battle.usedTurnAll, StepAt(frame)};
    recording_ = false;
}

}  // namespace ravenmark::replay
