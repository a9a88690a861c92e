#pragma once
// The game keeps the records of the last battles fought in the data home, so
// a battle the player wants to show or report can be played again.
#include <string>

namespace ravenmark {

class BattleModeView;

inline constexpr int kKeptBattleRecords = 20;

// From now on every battle that ends writes its record to `folder`
// (battle-<number>.json, numbered on); only the newest kKeptBattleRecords stay.
// A record that cannot be written is logged and the game goes on.
void KeepBattleRecords(BattleModeView& battle, const std::string& folder, const std::string& contentRoot);

}  // namespace ravenmark
