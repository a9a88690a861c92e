/*
 * Offers two ways to buy the same step, one using up another character and one paying with
 * transcendence stones. Both find the target, stop at the maximum, read the cost row and compare
 * the costs with the player's balance before the first change, so a refusal leaves the records
 * untouched. Only then are the costs spent, the step raised and the databases saved.
 */
#include "player/CharacterTranscendence.h"

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "platform/Engine.h"
#include "player/CharacterConsumption.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

using Character = UserCharacterDatabase::UserCharacterData;

// Shown at the maximum, and also when the cost table has no row for the next step.
constexpr const char* kAtMaximum = "더 이상 초월할 수 없습니다.";
constexpr const char* kShort = "재료가 부족하여 초월할 수 없습니다.";

// The costs of the next step; null, with a debug line, when the table has no row for it.
const ValueDatabaseStaticJson::ValueData* NextStepRow(const Character& target) {
    // The row is that of the step being bought: a target at 3 reads row 4.
    const auto* row = ValueDatabaseStaticJson::Inst().FindOfIdx(target.transcendence + 1);
    if (!row)
        Engine::Current().log().Write("no level value row for transcendence step " +
                                      std::to_string(target.transcendence + 1));
    return row;
}

}  // namespace

bool IsTranscendenceSacrificeCandidate(const Character& target, const Character& candidate) {
    return candidate.uid != target.uid && candidate.idx == target.idx && IsConsumableCharacter(candidate);
}

ActionResult TranscendCharacter(const std::string& uid, const std::string& sacrificeUid) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    Character* target = roster.FindCharacterData(uid);
    if (!target) return ActionResult::Ignored();
    if (target->transcendence >= CharacterDatabaseStaticJson::Max_Transcendence)
        return ActionResult::Refused(kAtMaximum);
    // An empty uid skips the lookup and ends in the same message as a uid the roster does not
    // hold.
    const Character* sacrifice = sacrificeUid.empty() ? nullptr : roster.FindCharacterData(sacrificeUid);
    if (!sacrifice) return ActionResult::Refused("재료로 사용할 캐릭터를 선택해주세요.");
    // Repeats the list's own test, because the caller may pass any uid.
    if (!IsTranscendenceSacrificeCandidate(*target, *sacrifice))
        return ActionResult::Refused("재료로 사용할 수 없는 캐릭터입니다.");
    const auto* row = NextStepRow(*target);
    if (!row) return ActionResult::Refused(kAtMaximum);
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    // Both balances are compared before either is spent, so a shortage of stones cannot cost
    // coins.
    if (info.GetMoneyPoint(MoneyType::Coin) < row->characterTransCost ||
        info.GetMoneyPoint(MoneyType::LegendCharacterStone) < row->characterTransCostStone)
        return ActionResult::Refused(kShort);

    info.UseMoneyPoint(MoneyType::Coin, row->characterTransCost);
    info.UseMoneyPoint(MoneyType::LegendCharacterStone, row->characterTransCostStone);
    // Raised before the sacrifice is removed: the removal may move records in the roster, after
    // which `target` could point elsewhere.
    target->transcendence += 1;
    const bool inventoryChanged = ConsumeCharacters({sacrificeUid});
    info.Save();
    SaveConsumption(inventoryChanged);
    return ActionResult::Done();
}

ActionResult TranscendCharacterWithStones(const std::string& uid) {
    Character* target = UserCharacterDatabase::Inst().FindCharacterData(uid);
    if (!target) return ActionResult::Ignored();
    if (target->transcendence >= CharacterDatabaseStaticJson::Max_Transcendence)
        return ActionResult::Refused(kAtMaximum);
    const auto* row = NextStepRow(*target);
    if (!row) return ActionResult::Refused(kAtMaximum);
    // The stone cost follows from the step, not from the row: going from 3 to 4 takes 4 stones,
    // and the whole climb from 0 to 10 takes 1 + 2 + ... + 10 = 55.
    const int64_t stones = target->transcendence + 1;
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    if (info.GetMoneyPoint(MoneyType::Coin) < row->characterTransCost ||
        info.GetMoneyPoint(MoneyType::TransStone) < stones)
        return ActionResult::Refused(kShort);

    info.UseMoneyPoint(MoneyType::Coin, row->characterTransCost);
    info.UseMoneyPoint(MoneyType::TransStone, stones);
    target->transcendence += 1;
    info.Save();
    // No character is used up here, so the inventory needs no save.
    UserCharacterDatabase::Inst().Save();
    return ActionResult::Done();
}

}  // namespace ravenmark
