/*
 * Rolls drop lists on the battle's rule stream, adds what was granted to the list for the result
 * screen, and hands each grant straight to the roster or the inventory. RewardingDropLootData can
 * run several times in one stage, so storedLootList grows from call to call until SortStoredLoot
 * orders it at the end of the battle. The leaderboard score is separate from the loot: it is
 * computed from recorded progress alone, so a clear must be recorded before the score is posted.
 */
#include "battle/BattleRewards.h"

#include <algorithm>

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "platform/Engine.h"
#include "player/DropLootGrants.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark::battle_rewards {
namespace {

// Coins first, then experience, then the rest.
int Rank(const DropLootData& loot) {
    // Money of another type gets no rank of its own and sorts among the rest.
    if (loot.DropLootType() == DropLootType::Money && loot.GetIdx() == ToInt(MoneyType::Coin)) return 0;
    if (loot.DropLootType() == DropLootType::Exp) return 1;
    return 2;
}

// Every ally with a roster record receives the full amount; it is not divided among them.
void GrantExperience(BattleModeView& battle, int32_t exp) {
    for (BaseCharacter* ally : battle.playerList) {
        if (!ally->userCharacterData) continue;
        // The combatant holds its roster record read-only; the roster owns it.
        UserCharacterData* record =
            UserCharacterDatabase::Inst().FindCharacterData(ally->userCharacterData->uid);
        if (!record) continue;
        if (record->AddExp(exp)) ally->OnLevelUp();
    }
}

}  // namespace

bool OwnsRewardsX2() {
    return UserInfoDatabase::Inst().IsPurchasedShopItem(kRewardsX2);
}

void RewardingDropLootData(BattleModeView& battle, const std::vector<DropLootRef>& dropableList,
                           int bonusMuliple) {
    // The two bonuses multiply: a caller that passes 2 gives an owner of the product 2 * 2 = 4
    // times the authored count.
    const int multiple = OwnsRewardsX2() ? bonusMuliple * 2 : bonusMuliple;
    RandomSource& random = battle.random.rules();
    for (const DropLootRef& entry : dropableList) {
        // A null entry is passed over before the roll, so it uses no number from the rule stream
        // and later rolls stay in place.
        if (!entry) continue;
        // A chance of 100 is granted except on a roll of exactly 100.
        if (random.Range(0.0f, 100.0f) >= entry->dropPercentage) continue;
        // The count is scaled on a copy because the entry belongs to the caller's list and may be
        // rolled again.
        std::shared_ptr<DropLootData> granted = entry->DeepCopy();
        granted->count = entry->count * multiple;

        auto same = std::find_if(battle.storedLootList.begin(), battle.storedLootList.end(),
                                 [&](const auto& stored) { return stored->EqualsType(*entry); });
        // The list keeps the running total, while the grant below pays out this roll alone: 100
        // coins already stored and 50 granted now leave 150 in the list and pay 50.
        if (same != battle.storedLootList.end()) {
            (*same)->count += granted->count;
        } else {
            battle.storedLootList.push_back(granted);
        }

        if (granted->DropLootType() == DropLootType::Exp) {
            GrantExperience(battle, granted->count);
        } else {
            GrantDropLoot(*granted);
        }
    }
}

bool SortStoredLootList(const DropLootData& a, const DropLootData& b) {
    const int rankA = Rank(a), rankB = Rank(b);
    if (rankA != rankB) return rankA < rankB;
    if (a.DropLootType() != b.DropLootType()) return ToInt(a.DropLootType()) < ToInt(b.DropLootType());
    return a.GetIdx() > b.GetIdx();
}

void SortStoredLoot(std::vector<std::shared_ptr<DropLootData>>& list) {
    // Entries that tie on kind and idx keep the order in which they were first granted.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return SortStoredLootList(*a, *b); });
}

int64_t LeaderboardPoint() {
    const UserBattleModeDatabase& progress = UserBattleModeDatabase::Inst();
    int64_t total = 0;
    for (BattleModeType mode :
         {BattleModeType::Adventure, BattleModeType::MiddleEarth, BattleModeType::Boss,
          BattleModeType::Dungeon, BattleModeType::SpiritEarth, BattleModeType::Devildom}) {
        // A mode missing from this list adds nothing to the score. With 10 stages cleared in
        // Adventure, 5 in Boss and none elsewhere, the total is 15.
        total += progress.GetBattleModeClearedStageNum(mode);
    }
    return total;
}

void PostLeaderboardPoint() {
    const int64_t point = LeaderboardPoint();
    // The loop runs over a copy, so a listener may subscribe or unsubscribe others during the call
    // without upsetting it.
    const auto listeners = onPostLeaderboardScore;
    for (const auto& listener : listeners)
        listener(point);
}

}  // namespace ravenmark::battle_rewards
