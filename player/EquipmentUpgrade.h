#pragma once
// Raising a piece of equipment's upgrade by one step (up to 10) by using up other pieces, coins
// and legend equipment stones. Each step adds 5 % to every stat modifier of the piece: an amount
// becomes amount x (1 + 0.05 x upgrade). The material's rate (as for characters) must reach
// 100 %; no number is drawn. What the upgrade panel and the progression simulator call:
//
//   std::vector<std::string> chosen;
//   ChooseEquipmentSacrifice(target.uid, chosen, candidate.uid, 4);   // the panel's four slots
//   ActionResult result = UpgradeEquipment(target.uid, chosen);
//   if (result.refused()) show(result.message);
#include <cstddef>
#include <string>
#include <vector>

#include "data/tables/ItemRecords.h"
#include "player/ActionResult.h"
#include "player/SacrificeRate.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

// The grade of the piece's definition (B for a piece whose definition is missing).
GradeType GradeOfEquipment(const UserInventoryDatabase::UserEquipmentData& piece);

// Whether the list offers `candidate` as material for `target`: not the target itself, not of
// a higher grade, neither worn nor locked. A worn target may still be upgraded.
bool IsEquipmentUpgradeSacrificeCandidate(const UserInventoryDatabase::UserEquipmentData& target,
                                          const UserInventoryDatabase::UserEquipmentData& candidate);

// The rate of the chosen pieces for the target, 0 to 100 (unknown uids add nothing).
float CalculateEquipmentSacrificePercent(const std::string& targetUid,
                                         const std::vector<std::string>& sacrificeUids);

// A tap on a list entry while the panel is open, on the chosen uids in choice order:
// 1. a piece of a higher grade than the target is refused;  2. a chosen piece is taken back;
// 3. at a rate of 100 another is refused;  4. it is appended while fewer than `slotCount` are
// chosen, and refused otherwise. Nothing is stored: the choice is the panel's until it upgrades.
ActionResult ChooseEquipmentSacrifice(const std::string& targetUid, std::vector<std::string>& chosen,
                                      const std::string& candidateUid, size_t slotCount);

// In this order: a rate below 100, the target at Max_Equipment_Upgrade, missing coins or stones
// refuse (with the screens' message). Otherwise the costs of level value row upgrade + 1 are
// spent, the upgrade rises by one, the sacrifices leave the inventory, and the player info and
// then the inventory are saved. Material that is not a candidate is refused.
ActionResult UpgradeEquipment(const std::string& uid, const std::vector<std::string>& sacrificeUids);

// The piece's modifiers at `upgrade`: copies, each amount x (1 + 0.05 x upgrade).
std::vector<ModifierRef> UpgradedEquipmentStats(const EquipmentData& equipment, int upgrade);

}  // namespace ravenmark
