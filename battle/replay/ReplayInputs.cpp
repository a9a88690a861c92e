/*
 * Dispatches a recorded input on its kind. Automatic play and speed need no open turn and come
 * first; everything after them needs a waiting ally, and skills and items need a behaviour and a
 * target as well.
 */
#include "battle/replay/ReplayInputs.h"

#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "battle/PlayerCommands.h"
#include "battle/TurnCommandPanel.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark::replay {
namespace {

BaseCharacter* Target(const BattleModeView& battle, const RecordedInput& input) {
    for (BaseCharacter* c : battle.characterList) {
        if (c->isAlly == input.targetAlly && c->placeNum == input.targetSlot) return c;
    }
    return nullptr;
}

}  // namespace

bool ApplyInput(BattleModeView& battle, const RecordedInput& input) {
    if (input.kind == "auto") {
        // Pressed only when the setting differs, so an input asking for the state already in force
        // changes nothing.
        if (battle.AutoBattle() != input.on) battle.ButtonAutoOnOff();
        return true;
    }
    if (input.kind == "speed") {
        if (battle_links::Settings().speedx2 != input.on) battle.ButtonSpeedx2();
        return true;
    }
    BaseCharacter* ally = player_commands::WaitingAlly(battle);
    if (!ally) return false;
    TurnCommandPanel* panel = battle.turnOnBehaviourView;
    if (input.kind == "endTurn") {
        if (panel) {
            panel->ButtonEndTurn();
            return true;
        }
        return player_commands::EndTurn(battle, *ally);
    }
    BaseBehaviour* behaviour = nullptr;
    if (input.kind == "skill") {
        // The index comes from the record, so it is checked against this ally's own skills: with
        // three skills, 0 to 2 pass.
        if (input.skill < 0 || input.skill >= static_cast<int>(ally->skills.size())) return false;
        behaviour = ally->skills[static_cast<size_t>(input.skill)].skillData.get();
    } else if (input.kind == "item") {
        behaviour =
            panel ? panel->FindItem(input.item) : player_commands::HeldItem(battle, input.item, *ally);
    }
    BaseCharacter* target = Target(battle, input);
    // An unknown kind leaves the behaviour null and is refused here too.
    if (!behaviour || !target) return false;
    // On screen the press goes through the panel, as the player's did.
    if (panel) {
        panel->OnBehaviourSelect(behaviour);
        panel->OnTargetSelect(target);
        // Whether the panel accepted the choice is read back from the target it now holds.
        return panel->TargetedCharacter() == target;
    }
    if (behaviour->IsPassive()) return false;
    return player_commands::Play(battle, *ally, *behaviour, behaviour->FindSelectableTargets(), *target) ==
           player_commands::Refusal::None;
}

}  // namespace ravenmark::replay
