#pragma once
// Raising a character's upgrade by one step (up to 10) by using up other
// characters, coins and legend character stones. The sacrifices' rate decides
// only whether the step may be bought: it must reach 100 %; no number is drawn.
//
//   float rate = CalculateSacrificePercent(GradeType::S, {GradeType::A, GradeType::A});  // 100
//   ActionResult result = UpgradeCharacter(target.uid, {first.uid, second.uid});
//   if (result.refused()) show(result.message);
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "player/ActionResult.h"
#include "player/SacrificeRate.h"
#include "player/UserCharacterDatabase.h"

namespace ravenmark {

// Whether the list offers `candidate` as upgrade material for `target`: not
// the target itself, not of a higher grade, neither locked nor placed.
bool IsUpgradeSacrificeCandidate(const UserCharacterDatabase::UserCharacterData& target,
                                 const UserCharacterDatabase::UserCharacterData& candidate);

// In this order: a rate below 100, the target at the maximum upgrade, missing
// coins or stones refuse (with the screens' message). Otherwise the costs of
// row upgrade + 1 are spent, the upgrade rises by one, the sacrifices leave the
// roster (their pieces stay in the inventory, unworn) and the player info, the
// roster and, when a sacrifice wore a piece, the inventory are saved.
ActionResult UpgradeCharacter(const std::string& uid, const std::vector<std::string>& sacrificeUids);

}  // namespace ravenmark
