#pragma once
// Raising a character's transcendence by one step (up to 10), which lifts its
// level cap by 5: either with one sacrifice of the same character kind plus
// coins and legend character stones, or with coins and transcendence stones.
//
//   ActionResult result = TranscendCharacter(target.uid, copy.uid);
//   ActionResult result = TranscendCharacterWithStones(target.uid);  // k TransStone for step k
#include <string>

#include "player/ActionResult.h"
#include "player/UserCharacterDatabase.h"

namespace ravenmark {

// Whether the list offers `candidate` as transcendence material for `target`:
// the same kind (idx), not the target itself, neither locked nor placed.
bool IsTranscendenceSacrificeCandidate(const UserCharacterDatabase::UserCharacterData& target,
                                       const UserCharacterDatabase::UserCharacterData& candidate);

// In this order: the target at the maximum, no sacrifice (an empty uid),
// missing coins or stones refuse. Otherwise the costs of row transcendence + 1
// are spent, transcendence rises by one, the sacrifice leaves the roster (its
// pieces stay, unworn) and the player info, the roster and, when the sacrifice
// wore a piece, the inventory are saved.
ActionResult TranscendCharacter(const std::string& uid, const std::string& sacrificeUid);

// Step k = transcendence + 1 costs characterTransCost coins of row k and k
// transcendence stones. Refused at the maximum or when either is short; the
// player info and the roster are saved.
ActionResult TranscendCharacterWithStones(const std::string& uid);

}  // namespace ravenmark
