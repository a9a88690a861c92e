#pragma once
// What a lot can give and how likely each outcome is, worked out from the
// grade tables and the static tables, for the rates pop-up: every grade's
// chance and every obtainable character or piece with its own chance.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/LotDatabaseStaticJson.h"
#include "foundation/Enums.h"

namespace ravenmark {

struct GradeChance {
    GradeType grade = GradeType::B;
    double percent = 0.0;
};

struct EntryChance {
    int32_t idx = 0;
    std::string displayName;
    GradeType grade = GradeType::B;
    double percent = 0.0;  // the grade's chance shared evenly by its entries
};

// One draw: the grades with a chance above 0, lowest first, and the entries of
// those grades in table order. Both lists sum to 100 when every such grade has
// an entry.
struct DrawRates {
    std::vector<GradeChance> grades;
    std::vector<EntryChance> entries;
};

struct LotRates {
    DrawRates single;                     // one lot bought on its own
    std::optional<GradeType> guaranteed;  // a multi-lot's first lot, when the lot has one
    DrawRates multiLater;                 // the other lots of a multi-lot, when the lot has one
};

DrawRates ComputeDrawRates(const std::vector<float>& percents, GameDataType gameDataType);
// The guaranteed grade's entries alone, each with an equal share of 100 %.
DrawRates ComputeGuaranteedRates(GradeType grade, GameDataType gameDataType);
LotRates ComputeLotRates(const LotData& lot);

}  // namespace ravenmark
