/*
 * Buys character and equipment lots. BuyLot goes through its refusals, pays, then for each draw
 * settles a grade, picks an entry of it and grants it through Win. LotDrawTable decides which
 * table a draw uses, and LotPoolsCover asks it the same question before payment, so the check and
 * the draws agree.
 */
#include "player/LotPurchase.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "player/GradeDraw.h"
#include "player/GrantNotice.h"
#include "player/LotPrice.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

// A negative guaranteed grade means the lot has none. With a guaranteed grade of 2, a count of 10
// is a multi-lot and a count of 1 is an ordinary draw.
bool IsMultiLot(const LotData& lot, int32_t count) {
    return lot.multiLotGuaranteedGrade >= 0 && count != 1;
}

// Any kind but Equipment is measured against the roster, the same split that Win and the final
// save make. The three must change together.
bool StorageFull(GameDataType kind) {
    if (kind == GameDataType::Equipment)
        return UserInventoryDatabase::Inst().equipments.size() >=
               static_cast<size_t>(UserInventoryDatabase::Max_Equipment_Stored_Count);
    return UserCharacterDatabase::Inst().characters.size() >=
           static_cast<size_t>(UserCharacterDatabase::Max_Character_Stored_Count);
}

// Grants the entry and builds its loot record. The record's class carries the kind, while the
// other fields are filled the same way for both.
DropLootRef Win(GameDataType kind, int32_t idx) {
    DropLootRef record;
    if (kind == GameDataType::Equipment) {
        GrantEquipment(idx);
        record = std::make_shared<EquipmentDropLootData>();
    } else {
        GrantCharacter(idx);
        record = std::make_shared<CharacterDropLootData>();
    }
    record->idx = idx;
    record->count = 1;
    record->dropPercentage = 100.0f;
    return record;
}

}  // namespace

bool LotPoolsCover(const LotData& lot, int32_t count) {
    // Marks each grade that some draw could give. The pools are looked at afterwards, once per
    // marked grade.
    std::array<bool, kGradeCount> needed{};
    auto fail = [&](const std::string& why) {
        Engine::Current().log().Write(lot.lotName + ": " + why);
        return false;
    };
    // Two passes cover a purchase of any size, because draws after the second use the second one's
    // table. For 10 multi-lots, pass 0 marks the guaranteed grade and pass 1 the grades of the
    // multi-lot table.
    for (int32_t draw = 0; draw < std::min(count, 2); ++draw) {
        if (IsMultiLot(lot, count) && draw == 0) {
            const int32_t grade = lot.multiLotGuaranteedGrade;
            // This has to come before the grade is used as an index into needed.
            if (grade >= kGradeCount) return fail("no grade value " + std::to_string(grade));
            needed[grade] = true;
            continue;
        }
        const std::vector<float>* table = LotDrawTable(lot, count, draw);
        // The guaranteed draw was handled above, so a null here means that the table was not
        // found.
        if (!table || table->size() > static_cast<size_t>(kGradeCount)) return fail("no usable grade table");
        const auto chances = GradeChances(*table);
        for (int grade = 0; grade < kGradeCount; ++grade)
            needed[grade] = needed[grade] || chances[grade] > 0.0;
        // Grade A therefore needs an entry even when its chance in the table is 0.
        needed[ToInt(GradeType::A)] = true;  // r = 100 exactly
    }
    for (int grade = 0; grade < kGradeCount; ++grade)
        if (needed[grade] && LotPool(lot.gameDataType, static_cast<GradeType>(grade)).empty())
            return fail("no entry of grade value " + std::to_string(grade) + " to draw");
    return true;
}

const std::vector<float>* LotDrawTable(const LotData& lot, int32_t count, int32_t drawIndex) {
    const LotDatabaseStaticJson& lots = LotDatabaseStaticJson::Inst();
    if (!IsMultiLot(lot, count)) return lots.FindGradePercents(lot.gradePercents);
    // Null tells the caller to take the guaranteed grade. A table name that is not found can also
    // end in null, and LotPoolsCover refuses that case before anything is paid.
    if (drawIndex == 0) return nullptr;
    return lots.FindGradePercents(lot.multiLotGradePercents);
}

LotResult BuyLot(const LotData& lot, int32_t count, RandomSource& random) {
    if (count < 1) return {ActionResult::Ignored(), {}};
    // Tested once for the whole purchase: with 299 held, 10 lots pass and end at 309.
    if (StorageFull(lot.gameDataType))
        return {ActionResult::Refused("공간이 가득차서 더 이상 획득할 수 없습니다.\n공간을 비워주세요."), {}};
    if (!CanPayLot(lot, count)) return {ActionResult::Refused("재료가 부족하여 구매할 수 없습니다."), {}};
    if (!LotPoolsCover(lot, count))
        return {ActionResult::Refused("지금은 뽑을 수 있는 대상이 없습니다."), {}};

    PayLot(lot, count);
    LotResult result;
    for (int32_t draw = 0; draw < count; ++draw) {
        const std::vector<float>* table = LotDrawTable(lot, count, draw);
        // LotPoolsCover has already refused missing tables, so a null table can only be the
        // guaranteed first draw. That draw takes no random number for its grade, only for the
        // entry.
        const int grade = table ? GetRandomGrade(*table, random) : lot.multiLotGuaranteedGrade;
        const int32_t idx = PickWithinGrade(LotPool(lot.gameDataType, static_cast<GradeType>(grade)), random);
        result.records.push_back(Win(lot.gameDataType, idx));
    }
    UserInfoDatabase::Inst().Save();
    // Only the database that received the wins is written besides the player info.
    if (lot.gameDataType == GameDataType::Equipment)
        UserInventoryDatabase::Inst().Save();
    else
        UserCharacterDatabase::Inst().Save();
    return result;
}

}  // namespace ravenmark
