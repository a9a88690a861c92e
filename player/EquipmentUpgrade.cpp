/*
 * Raises a piece of equipment by one upgrade step, paid for with other pieces and two currencies.
 * ChooseEquipmentSacrifice edits a uid list that belongs to the caller, and UpgradeEquipment later
 * takes such a list and checks it afresh, so it relies on nothing the choosing step decided. Both
 * read the rate from the grades of the listed pieces through GradesOf and
 * CalculateSacrificePercent. In UpgradeEquipment every refusal comes before the first change, so a
 * refused call leaves currencies and inventory as they were.
 */
#include "player/EquipmentUpgrade.h"

#include <algorithm>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "platform/Engine.h"
#include "player/EquipmentWearing.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

using Piece = UserInventoryDatabase::UserEquipmentData;

// Compares the numeric grade values. An equal grade is not higher, so pieces of the target's own
// grade are valid material.
bool IsHigherGrade(const Piece& candidate, const Piece& target) {
    return ToInt(GradeOfEquipment(candidate)) > ToInt(GradeOfEquipment(target));
}

// Uids not in the inventory are skipped, so the result can be shorter than the input and must not
// be matched to it by index.
std::vector<GradeType> GradesOf(const std::vector<std::string>& uids) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    std::vector<GradeType> grades;
    for (const std::string& uid : uids)
        if (const Piece* piece = inventory.FindEquipmentData(uid)) grades.push_back(GradeOfEquipment(*piece));
    return grades;
}

// The screen offers only fitting material; a caller that passes other pieces is refused.
ActionResult CheckMaterial(const Piece& target, const std::vector<std::string>& sacrificeUids) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    for (auto it = sacrificeUids.begin(); it != sacrificeUids.end(); ++it) {
        const Piece* sacrifice = inventory.FindEquipmentData(*it);
        // Searches only the entries before this one, so a first occurrence passes and a later one
        // is caught: in {x, y, x} the third entry finds the x at index 0. Without this, one piece
        // would count twice towards the rate but could be used up only once.
        const bool repeated = std::find(sacrificeUids.begin(), it, *it) != it;
        if (sacrifice && !repeated && IsEquipmentUpgradeSacrificeCandidate(target, *sacrifice)) continue;
        // The piece has already failed; this only picks the message. A higher grade is named
        // first, even if the piece is also worn, locked or repeated.
        if (sacrifice && IsHigherGrade(*sacrifice, target))
            return ActionResult::Refused("강화 대상보다 높은 등급의 재료는 선택할 수 없습니다.");
        return ActionResult::Refused("재료로 사용할 수 없는 장비입니다.");
    }
    return ActionResult::Done();
}

}  // namespace

// The fallback B is the lowest grade, so a piece without a definition passes the grade test
// against any target.
GradeType GradeOfEquipment(const Piece& piece) {
    const EquipmentData* data = ItemDatabaseResoucesLoad::Inst().FindEquipmentData(piece.idx);
    return data ? data->gradeType : GradeType::B;
}

bool IsEquipmentUpgradeSacrificeCandidate(const Piece& target, const Piece& candidate) {
    return candidate.uid != target.uid && !IsHigherGrade(candidate, target) && IsFreeEquipment(candidate) &&
           !candidate.isLocked;
}

// Rates whatever list it is given, without testing whether the pieces are allowed as material.
float CalculateEquipmentSacrificePercent(const std::string& targetUid,
                                         const std::vector<std::string>& sacrificeUids) {
    const Piece* target = UserInventoryDatabase::Inst().FindEquipmentData(targetUid);
    if (!target) return 0.0f;
    return CalculateSacrificePercent(GradeOfEquipment(*target), GradesOf(sacrificeUids));
}

ActionResult ChooseEquipmentSacrifice(const std::string& targetUid, std::vector<std::string>& chosen,
                                      const std::string& candidateUid, size_t slotCount) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const Piece* target = inventory.FindEquipmentData(targetUid);
    const Piece* candidate = inventory.FindEquipmentData(candidateUid);
    if (!target || !candidate) return ActionResult::Ignored();
    // 1. The grade.  2. Taking one back.  3. The full rate.  4. The free slots.
    if (IsHigherGrade(*candidate, *target))
        return ActionResult::Refused("강화 대상보다 높은 등급의 재료는 선택할 수 없습니다.");
    // Has to come before the rate and slot tests. With four of four slots filled, or the rate
    // already full, a tap on a chosen piece must still take it back.
    if (auto it = std::find(chosen.begin(), chosen.end(), candidateUid); it != chosen.end()) {
        chosen.erase(it);
        return ActionResult::Done();
    }
    // The rate is that of the pieces chosen so far, without the candidate. At 90 another piece is
    // still accepted, even if it would carry the rate past 100.
    if (CalculateEquipmentSacrificePercent(targetUid, chosen) >= 100.0f)
        return ActionResult::Refused("이미 확률이 최대치 입니다.");
    if (chosen.size() >= slotCount) return ActionResult::Refused("더 이상 선택할 수 없습니다.");
    chosen.push_back(candidateUid);
    return ActionResult::Done();
}

ActionResult UpgradeEquipment(const std::string& uid, const std::vector<std::string>& sacrificeUids) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    Piece* target = inventory.FindEquipmentData(uid);
    if (!target) return ActionResult::Ignored();
    // Comes before the rate, so repeated, worn or locked pieces never help to reach 100.
    if (ActionResult material = CheckMaterial(*target, sacrificeUids); !material.done()) return material;

    // 1. The rate.  2. The limit, before any cost is read.  3. The costs of the step.
    if (CalculateSacrificePercent(GradeOfEquipment(*target), GradesOf(sacrificeUids)) < 100.0f)
        return ActionResult::Refused("100% 확률일 때만 강화할 수 있습니다.");
    if (target->upgrade >= ItemDatabaseResoucesLoad::Max_Equipment_Upgrade)
        return ActionResult::Refused("더 이상 강화할 수 없습니다.");
    // The cost row is that of the step being reached: a piece at upgrade 3 pays by row 4.
    const auto* row = ValueDatabaseStaticJson::Inst().FindOfIdx(target->upgrade + 1);
    // A gap in the table looks to the player like the upgrade limit; the log line tells the two
    // apart. Nothing has been spent yet.
    if (!row) {
        Engine::Current().log().Write("no level value row for equipment upgrade step " +
                                      std::to_string(target->upgrade + 1));
        return ActionResult::Refused("더 이상 강화할 수 없습니다.");
    }
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    // Both balances are tested before either is spent, so a lack of stones cannot cost the player
    // coins.
    if (info.GetMoneyPoint(MoneyType::Coin) < row->equipmentUpgradeCost ||
        info.GetMoneyPoint(MoneyType::LegendEquipmentStone) < row->equipmentUpgradeCostStone)
        return ActionResult::Refused("재료가 부족하여 강화할 수 없습니다.");

    info.UseMoneyPoint(MoneyType::Coin, row->equipmentUpgradeCost);
    info.UseMoneyPoint(MoneyType::LegendEquipmentStone, row->equipmentUpgradeCostStone);
    // The last use of the target pointer, placed before the removals below change the inventory it
    // points into.
    target->upgrade += 1;
    for (const std::string& sacrifice : sacrificeUids)
        inventory.RemoveEquipment(sacrifice);
    info.Save();
    inventory.Save();
    return ActionResult::Done();
}

// The definition's modifiers are shared by every piece with that idx, so the scaling works on
// copies. An amount of 200 at upgrade 3 becomes 200 x 1.15 = 230.
std::vector<ModifierRef> UpgradedEquipmentStats(const EquipmentData& equipment, int upgrade) {
    return CharacterDatabaseStaticJson::DeepCopyEquipmentStatAndUpgrade(equipment.statModifyers, upgrade);
}

}  // namespace ravenmark
