#pragma once
// The rewards of a won stage: rolling a list of drops, merging them into the
// battle's collected list, experience for the allies, the order the result
// screen shows them in, and the leaderboard score.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/stages/DropLootData.h"

namespace ravenmark {

class BattleModeView;

namespace battle_rewards {

// The shop product that doubles every battle reward.
inline constexpr const char* kRewardsX2 = "rewards_x2";

bool OwnsRewardsX2();

// Rolls each entry of `dropableList` in order (granted when a roll in [0, 100]
// falls below its chance), multiplies its count by `bonusMuliple` (doubled
// with "rewards_x2"), merges it into the battle's `storedLootList` by kind and
// grants it: experience to every ally of the battle, alive or not, with a
// level-up shown on the combatant; anything else into the player's inventory.
void RewardingDropLootData(BattleModeView& battle, const std::vector<DropLootRef>& dropableList,
                           int bonusMuliple);

// The result list's order, a strict weak order: coins first, then
// experience, then every other entry by kind ascending and, within a kind, by
// its idx descending.
bool SortStoredLootList(const DropLootData& a, const DropLootData& b);
void SortStoredLoot(std::vector<std::shared_ptr<DropLootData>>& list);

// The sum over the six modes of their highest cleared stage.
int64_t LeaderboardPoint();
// Hands LeaderboardPoint() to every listener of onPostLeaderboardScore (the
// game service subscribes; the battle does not know it).
void PostLeaderboardPoint();
inline std::vector<std::function<void(int64_t)>> onPostLeaderboardScore;

}  // namespace battle_rewards
}  // namespace ravenmark
