/*
 * Buys one upgrade step with other characters as material. The sacrifices are checked one by one
 * against the target, their grades are gathered and turned into a rate, and only a full rate lets
 * the limit and cost checks run. The checks all come before the first change, so a refusal leaves
 * the money, the target and the material as they were.
 */
#include "player/CharacterUpgrade.h"

#include <algorithm>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "platform/Engine.h"
#include "player/CharacterConsumption.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

using Character = UserCharacterDatabase::UserCharacterData;

// A character without a definition counts as grade B, so comparisons still have a value to work
// with.
GradeType GradeOf(const Character& character) {
    const GameData* data = CharacterDatabaseStaticJson::Inst().FindOfIdx(character.idx);
    return data ? data->gradeType : GradeType::B;
}

}  // namespace

bool IsUpgradeSacrificeCandidate(const Character& target, const Character& candidate) {
    // An equal grade is allowed. The comparison relies on the enum's numbers rising with the
    // grade.
    return candidate.uid != target.uid && ToInt(GradeOf(candidate)) <= ToInt(GradeOf(target)) &&
           IsConsumableCharacter(candidate);
}

ActionResult UpgradeCharacter(const std::string& uid, const std::vector<std::string>& sacrificeUids) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    Character* target = roster.FindCharacterData(uid);
    if (!target) return ActionResult::Ignored();

    // The screen offers only fitting material; a caller that passes other characters is refused.
    std::vector<GradeType> grades;
    for (size_t i = 0; i < sacrificeUids.size(); ++i) {
        const Character* sacrifice = roster.FindCharacterData(sacrificeUids[i]);
        // Searches only the entries before i. For {x, y, x} the third entry is found at position 0
        // and refused, so one character cannot count twice towards the rate.
        const bool repeated = std::find(sacrificeUids.begin(), sacrificeUids.begin() + i, sacrificeUids[i]) !=
                              sacrificeUids.begin() + i;
        if (!sacrifice || repeated || !IsUpgradeSacrificeCandidate(*target, *sacrifice)) {
            // A grade that is too high gets its own message, even when the character is also
            // locked or placed.
            if (sacrifice && ToInt(GradeOf(*sacrifice)) > ToInt(GradeOf(*target)))
                return ActionResult::Refused("강화 대상보다 높은 등급의 재료는 선택할 수 없습니다.");
            return ActionResult::Refused("재료로 사용할 수 없는 캐릭터입니다.");
        }
        grades.push_back(GradeOf(*sacrifice));
    }

    // 1. The rate.  2. The limit, before any cost is read.  3. The costs of the step.
    if (CalculateSacrificePercent(GradeOf(*target), grades) < 100.0f)
        return ActionResult::Refused("100% 확률일 때만 강화할 수 있습니다.");
    if (target->upgrade >= CharacterDatabaseStaticJson::Max_Upgrade)
        return ActionResult::Refused("더 이상 강화할 수 없습니다.");
    // Row k holds the costs of reaching upgrade k: a target at 4 reads row 5.
    const auto* row = ValueDatabaseStaticJson::Inst().FindOfIdx(target->upgrade + 1);
    if (!row) {
        Engine::Current().log().Write("no level value row for upgrade step " +
                                      std::to_string(target->upgrade + 1));
        return ActionResult::Refused("더 이상 강화할 수 없습니다.");
    }
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    if (info.GetMoneyPoint(MoneyType::Coin) < row->characterUpgradeCost ||
        info.GetMoneyPoint(MoneyType::LegendCharacterStone) < row->characterUpgradeCostStone)
        return ActionResult::Refused("재료가 부족하여 강화할 수 없습니다.");

    info.UseMoneyPoint(MoneyType::Coin, row->characterUpgradeCost);
    info.UseMoneyPoint(MoneyType::LegendCharacterStone, row->characterUpgradeCostStone);
    // Done before the removal below, which may move the roster's records and leave `target`
    // pointing elsewhere.
    target->upgrade += 1;
    const bool inventoryChanged = ConsumeCharacters(sacrificeUids);
    info.Save();
    SaveConsumption(inventoryChanged);
    return ActionResult::Done();
}

}  // namespace ravenmark
