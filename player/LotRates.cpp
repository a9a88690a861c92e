/*
 * Works out the odds of a lot without drawing or spending anything. ComputeLotRates asks
 * LotDrawTable which grade table applies, GradeChances turns that table into a percentage per
 * grade, and AddGrade splits each percentage over the entries of the grade. The guaranteed grade
 * skips the tables and enters AddGrade at 100 %.
 */
#include "player/LotRates.h"

#include "data/localization/DefinitionText.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/GradeDraw.h"
#include "player/LotPurchase.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

// Every kind but Equipment is looked up among the characters. An idx without a definition gets an
// empty name, yet its entry keeps its share.
std::string NameOf(GameDataType gameDataType, int32_t idx) {
    if (gameDataType == GameDataType::Equipment) {
        const EquipmentData* piece = ItemDatabaseResoucesLoad::Inst().FindEquipmentData(idx);
        return piece ? DefinitionText(LocalizationDataTable::Inst(), EquipmentTextKey(idx),
                                      DefinitionTextField::Name, piece->displayName,
                                      UserInfoDatabase::Inst().language)
                     : std::string();
    }
    const GameData* character = CharacterDatabaseStaticJson::Inst().FindOfIdx(idx);
    return character ? DefinitionText(LocalizationDataTable::Inst(), CharacterTextKey(idx),
                                      DefinitionTextField::Name, character->displayName,
                                      UserInfoDatabase::Inst().language)
                     : std::string();
}

void AddGrade(DrawRates& rates, GradeType grade, double percent, GameDataType gameDataType) {
    // A grade that cannot be drawn appears in neither list: with the table 60, 90, 90, 100, 100
    // the third and fifth grades get 0.
    if (percent <= 0.0) return;
    rates.grades.push_back({grade, percent});
    const std::vector<int32_t> pool = LotPool(gameDataType, grade);
    // A grade at 5 % with four entries gives each 1.25 %. For an empty pool the loop body never
    // runs, so nothing is divided by zero and the grade stays listed without entries.
    for (int32_t idx : pool)
        rates.entries.push_back({idx, NameOf(gameDataType, idx), grade, percent / pool.size()});
}

}  // namespace

DrawRates ComputeDrawRates(const std::vector<float>& percents, GameDataType gameDataType) {
    DrawRates rates;
    const auto chances = GradeChances(percents);
    for (int grade = 0; grade < kGradeCount; ++grade)
        AddGrade(rates, static_cast<GradeType>(grade), chances[grade], gameDataType);
    return rates;
}

DrawRates ComputeGuaranteedRates(GradeType grade, GameDataType gameDataType) {
    DrawRates rates;
    AddGrade(rates, grade, 100.0, gameDataType);
    return rates;
}

LotRates ComputeLotRates(const LotData& lot) {
    LotRates rates;
    if (const std::vector<float>* table = LotDrawTable(lot, 1, 0))
        rates.single = ComputeDrawRates(*table, lot.gameDataType);
    // Outside 0 to 4 the lot has no guaranteed grade, and both multi-lot fields stay empty.
    if (lot.multiLotGuaranteedGrade >= 0 && lot.multiLotGuaranteedGrade < kGradeCount) {
        rates.guaranteed = static_cast<GradeType>(lot.multiLotGuaranteedGrade);
        // Draw 1 of a purchase of 2 is the first after the guaranteed one.
        if (const std::vector<float>* later = LotDrawTable(lot, 2, 1))
            rates.multiLater = ComputeDrawRates(*later, lot.gameDataType);
    }
    return rates;
}

}  // namespace ravenmark
