#pragma once
// The simulated player's spending between two battles of the campaign: a
// greedy policy that only calls the operations the screens call.
#include <string>

#include "foundation/Enums.h"
#include "platform/Random.h"

namespace ravenmark::sim {

// What a character brings to a fight, on the character screen's full stats
// (level, upgrade, grade, worn equipment): attack + defence + maximum HP / 10.
double CharacterPower(const std::string& uid);
// The sum over the characters placed in the mode's deck.
double DeckPower(BattleModeType mode);
// The mean level of the characters placed in the mode's deck.
double DeckLevel(BattleModeType mode);

// In this order, each step as long as it can:
// 1. summons: every character lot the scrolls and stones pay for, one at a time;
// 2. the deck of the mode: the six strongest characters, one of each kind,
//    at most two of a role while characters of other roles are left;
// 3. equipment: each placed character, strongest first, wears the best free
//    pieces (higher grade, then higher upgrade);
// 4. equipment upgrades: the worn piece with the lowest upgrade, while the
//    coins and stones last;
// 5. transcendence: a placed character at its level cap transcends with
//    transcendence stones or else a spare of its own kind;
// 6. character upgrades: a placed character with a spare of its own grade or
//    better that stands in no deck is upgraded with it, while the coins and
//    stones last;
// 7. relics: the mode's relic deck holds the relics held in most copies.
// Experience needs no step: battles level the characters up as they grant it.
void SpendBetweenBattles(BattleModeType mode, RandomSource& random);

// The policy in words, for --help.
const char* PolicyText();

}  // namespace ravenmark::sim
