#pragma once
// The rules of the player's commands at an ally's manual turn: which ally
// waits, a behaviour played on a chosen target, the turn ended without acting.
// The command panel calls these after its own display; a replay calls them
// directly when the battle runs without a panel.
#include <vector>

#include "battle/replay/BattleRecord.h"

namespace ravenmark {

class BaseBehaviour;
class BaseCharacter;
class BattleModeView;

namespace player_commands {

// The ally whose manual turn waits for a command, or none (no turn, an
// enemy's turn, automatic play, or a behaviour already playing).
BaseCharacter* WaitingAlly(const BattleModeView& battle);

// The player's stack of item `idx` as a behaviour of `ally`'s (a copy of the
// item's, bound to the stack and kept by the battle); none when the player
// holds none of it.
BaseBehaviour* HeldItem(BattleModeView& battle, int idx, BaseCharacter& ally);

enum class Refusal { None, NotWaiting, NotTargetable, CannotUse };

// The waiting `ally` plays `behaviour` on `target`, chosen from `targetable`
// (the behaviour's selectable list): noted in the record, an item use counted,
// the cost paid and the behaviour played. Refused, changing nothing, when the
// ally's turn does not wait, the target is not in the list or the behaviour
// cannot be used now.
Refusal Play(BattleModeView& battle, BaseCharacter& ally, BaseBehaviour& behaviour,
             const std::vector<BaseCharacter*>& targetable, BaseCharacter& target);

// The waiting `ally` ends its turn without acting; its gauge restarts from
// its overflow. False, changing nothing, when its turn does not wait.
bool EndTurn(BattleModeView& battle, BaseCharacter& ally);

// The record's words for `ally` playing `behaviour` (a skill of its own or an
// item) on `target`.
replay::RecordedInput InputOf(const BaseCharacter& ally, const BaseBehaviour& behaviour,
                              const BaseCharacter& target);

}  // namespace player_commands
}  // namespace ravenmark
