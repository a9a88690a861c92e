/*
 * Turns the id of a watched video into coins, stones or scrolls, adds them to the player info and
 * reports what was given. An id leads to one branch of Grant, which draws the amount from the
 * caller's random source, and the public entry point then saves. The coin grant and the displayed
 * coin range share one value row, chosen by Adventure progress, so the two agree as long as their
 * factors do.
 */
#include "player/FreeVideoRewards.h"

#include "foundation/DataBaseRoot.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {

namespace {

// An integer in a … b, both ends included.
int Between(RandomSource& random, int a, int b) {
    // Range leaves its upper bound out, hence the + 1: Between(random, 1, 2) asks for Range(1, 3)
    // and yields 1 or 2.
    return random.Range(a, b + 1);
}

FreeVideoReward GrantMoney(MoneyType type, int64_t amount) {
    UserInfoDatabase::Inst().AddMoneyPoint(type, amount);
    return {FreeVideoReward::Kind::Money, type, {}, amount};
}

FreeVideoReward GrantScrolls(LootScrollType type, int64_t count) {
    UserInfoDatabase::Inst().AddScrollCount(type, count);
    return {FreeVideoReward::Kind::Scroll, {}, type, count};
}

FreeVideoReward Grant(const std::string& id, RandomSource& random) {
    if (id == kCoinFreeReward) {
        const auto* row = FreeCoinRewardRow();
        // Without a row the base is 0: the reward is still of kind Money, with amount 0. With
        // adventureCoin 100 and a draw of 20 it is 2000.
        const int64_t base = row ? row->adventureCoin : 0;
        return GrantMoney(MoneyType::Coin, base * Between(random, 15, 25));
    }
    if (id == kStoneFreeReward) {
        static constexpr MoneyType kStones[] = {MoneyType::LegendCharacterStone,
                                                MoneyType::LegendEquipmentStone, MoneyType::RelicsStone};
        // The bound 3 is the array's length and must change with it; the stone is drawn before its
        // amount.
        const MoneyType stone = kStones[random.Range(0, 3)];
        return GrantMoney(stone, Between(random, 20, 50));
    }
    if (id == kScrollFreeReward) {
        static constexpr LootScrollType kScrolls[] = {LootScrollType::LegendCharacterScroll,
                                                      LootScrollType::LegendEquipmentScroll,
                                                      LootScrollType::RelicsScroll};
        const LootScrollType scroll = kScrolls[random.Range(0, 3)];
        return GrantScrolls(scroll, Between(random, 1, 2));
    }
    return {};
}

}  // namespace

bool IsFreeVideoReward(const std::string& rewardId) {
    return rewardId == kCoinFreeReward || rewardId == kStoneFreeReward || rewardId == kScrollFreeReward;
}

const ValueDatabaseStaticJson::ValueData* FreeCoinRewardRow() {
    const int32_t cleared =
        UserBattleModeDatabase::Inst().GetBattleModeClearedStageNum(BattleModeType::Adventure);
    const int32_t level = cleared > 0 ? cleared : 1;
    const ValueDatabaseStaticJson::ValueData* best = nullptr;
    // The rows need no order, since the whole table is scanned: with rows 1, 5 and 10 and stage 7
    // cleared, row 5 wins.
    for (const auto& row : ValueDatabaseStaticJson::Inst().valueDatas)
        if (row.level <= level && (!best || row.level > best->level)) best = &row;
    return best;
}

CoinRange FreeCoinRewardRange() {
    const auto* row = FreeCoinRewardRow();
    if (!row) return {};
    // The factors must match those in Grant; widening before the multiplication keeps the product
    // out of 32-bit arithmetic.
    return {15 * int64_t{row->adventureCoin}, 25 * int64_t{row->adventureCoin}};
}

FreeVideoReward GrantFreeVideoReward(const std::string& rewardId, RandomSource& random) {
    FreeVideoReward reward = Grant(rewardId, random);
    if (reward.kind != FreeVideoReward::Kind::None) DataBaseRoot::SaveUserDataAll();
    return reward;
}

}  // namespace ravenmark
