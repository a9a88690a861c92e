/*
 * Checks how lots pick a grade, first with single scripted rolls and then with large seeded
 * samples. Cumulative percent tables go through GradeChances, whose result serves as the expected
 * side, while GetRandomGrade supplies the observed side. ChiSquare folds both into one number, and
 * Critical gives the limit for one degree fewer than the categories counted. The LotRatesTest
 * cases then carry the same comparison from grades to the single entries of the fixture's lots.
 * Since the seeds are fixed, the samples repeat from run to run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <numeric>

#include "player/GradeDraw.h"
#include "player/LotRates.h"
#include "tests/player/LotFixture.h"

namespace ravenmark {
namespace {

constexpr int kDraws = 100000;

// A table's percents are cumulative upper bounds, in the grade order B, A, S, SS, SSS. A grade's
// chance is its bound less the one before: 50, 95, 99, 100 means 50, 45, 4 and 1 percent. A
// leading 0 gives B no chance, and a table of four values gives SSS none.
struct NamedTable {
    const char* name;
    std::vector<float> percents;
};
const NamedTable kTables[] = {
    {"normalLotGradePercents", {50, 95, 99, 100}},
    {"rareLotGradePercents", {10, 50, 90, 99.5f, 100}},
    {"legendLotGradePercents", {0, 15, 50, 90, 100}},
    {"legendEquipmentLotGradePercents", {0, 10, 50, 85, 100}},
};

// The chi-square value of observed counts against expected percentages over
// the categories that can occur; `categories` gets their number.
double ChiSquare(const std::vector<int>& observed, const std::vector<double>& percents, int& categories) {
    double chi = 0.0;
    categories = 0;
    for (size_t i = 0; i < observed.size(); ++i) {
        // A category without a chance has an expected count of 0, which would divide by zero
        // below. Leaving it out also keeps it from adding a degree of freedom, so a count that
        // wrongly lands there has to be tested by the caller.
        if (percents[i] <= 0.0) continue;
        // The observed counts must come from kDraws draws in total. For a chance of 0.5 percent
        // this expects 500 hits.
        const double expected = kDraws * percents[i] / 100.0;
        chi += (observed[i] - expected) * (observed[i] - expected) / expected;
        ++categories;
    }
    return chi;
}

// The chi-square values that a fair draw exceeds with probability 0.001, by degrees of freedom.
double Critical(int degrees) {
    // The index is the number of degrees, so the 0 in front is a placeholder, and `degrees` must
    // lie between 0 and 18. Five categories, for instance, have 4 degrees and a limit of 18.47.
    static const double values[] = {0,     10.83, 13.82, 16.27, 18.47, 20.52, 22.46, 24.32, 26.12, 27.88,
                                    29.59, 31.26, 32.91, 34.53, 36.12, 37.70, 39.25, 40.79, 42.31};
    return values[degrees];
}

TEST(GradeDraw, TheStatedTablesGiveTheirStatedChances) {
    using Chances = std::array<double, kGradeCount>;
    // The rows follow the order of kTables and are matched by index, so a table added there needs
    // its row here at the same place.
    const Chances expected[] = {
        {50, 45, 4, 1, 0}, {10, 40, 40, 9.5, 0.5}, {0, 15, 35, 40, 10}, {0, 10, 40, 35, 15}};
    for (size_t t = 0; t < std::size(kTables); ++t) {
        const Chances chances = GradeChances(kTables[t].percents);
        for (int g = 0; g < kGradeCount; ++g)
            EXPECT_NEAR(chances[g], expected[t][g], 1e-4) << kTables[t].name << " grade " << g;
    }
}

// A roll belongs to the first bound it lies strictly below. 100 is not below the closing 100, so
// it passes the whole table and ends at the fallback grade A, not at the highest grade.
TEST(GradeDraw, ARollOfExactlyAHundredGivesGradeA) {
    ScriptedRandom random;
    for (const NamedTable& table : kTables) {
        random.PushFloat(100.0f);
        EXPECT_EQ(GetRandomGrade(table.percents, random), ToInt(GradeType::A)) << table.name;
    }
}

TEST(GradeDraw, ATableEndingBelowAHundredGivesTheRestToGradeA) {
    const std::vector<float> shortTable = {10, 50, 90};
    ScriptedRandom random;
    // 89.9 is below the bound 90 and gives S. 90.0 is no longer below it, so it falls through to A
    // just as 99.0 does.
    random.PushFloat(89.9f).PushFloat(90.0f).PushFloat(99.0f);
    EXPECT_EQ(GetRandomGrade(shortTable, random), ToInt(GradeType::S));
    EXPECT_EQ(GetRandomGrade(shortTable, random), ToInt(GradeType::A));
    EXPECT_EQ(GetRandomGrade(shortTable, random), ToInt(GradeType::A));
    const auto chances = GradeChances(shortTable);
    EXPECT_DOUBLE_EQ(chances[0], 10.0);
    EXPECT_DOUBLE_EQ(chances[1], 50.0);  // 40 of its own and the 10 above 90
    EXPECT_DOUBLE_EQ(chances[2], 40.0);
}

TEST(GradeDraw, HundredThousandSeededDrawsMatchEveryTable) {
    // One generator runs through the tables in turn, so changing their order or kDraws changes the
    // sample that each later table gets.
    SeededRandom random(20261223);
    for (const NamedTable& table : kTables) {
        std::vector<int> counts(kGradeCount, 0);
        // The checked access throws on a grade outside the counts instead of writing past them.
        for (int i = 0; i < kDraws; ++i)
            ++counts.at(GetRandomGrade(table.percents, random));
        const auto chances = GradeChances(table.percents);
        const std::vector<double> expected(chances.begin(), chances.end());
        for (int g = 0; g < kGradeCount; ++g) {
            // ChiSquare passes over these grades, so a B drawn from a legend table would go
            // unnoticed without this check.
            if (expected[g] == 0.0) {
                EXPECT_EQ(counts[g], 0) << table.name << " grade " << g;
            }
        }
        int categories = 0;
        const double chi = ChiSquare(counts, expected, categories);
        std::printf("%s: B %d, A %d, S %d, SS %d, SSS %d; chi-square %.2f on %d degrees (limit %.2f)\n",
                    table.name, counts[0], counts[1], counts[2], counts[3], counts[4], chi, categories - 1,
                    Critical(categories - 1));
        EXPECT_LT(chi, Critical(categories - 1)) << table.name;
    }
}

struct LotRatesTest : LotFixture {};

TEST_F(LotRatesTest, EveryLotsGradesAndEntriesSumToAHundred) {
    for (const LotData* lot :
         {&normalCharacter, &rareCharacter, &legendCharacter, &normalEquipment, &legendEquipment}) {
        const LotRates rates = ComputeLotRates(*lot);
        for (const DrawRates* draw : {&rates.single, &rates.multiLater}) {
            // A lot may have no rates of its own for the later draws of a multi lot. Its empty
            // list would sum to 0 and fail the test for 100.
            if (draw->grades.empty()) continue;
            double grades = 0.0, entries = 0.0;
            for (const GradeChance& grade : draw->grades)
                grades += grade.percent;
            for (const EntryChance& entry : draw->entries)
                entries += entry.percent;
            EXPECT_NEAR(grades, 100.0, 1e-9) << lot->lotName;
            EXPECT_NEAR(entries, 100.0, 1e-9) << lot->lotName;
        }
    }
    const LotRates normal = ComputeLotRates(normalCharacter);
    EXPECT_FALSE(normal.guaranteed.has_value());
    EXPECT_EQ(normal.single.grades.size(), 4u);  // never SSS
}

TEST_F(LotRatesTest, EachEntryHasItsGradesChanceSharedEvenly) {
    const LotRates rare = ComputeLotRates(rareCharacter);
    // B is 10 % over the two B characters (1 and 16), SSS 0.5 % over 5 and 6.
    ASSERT_EQ(rare.single.entries.size(), 7u);
    EXPECT_EQ(rare.single.entries[0].idx, 1);
    EXPECT_DOUBLE_EQ(rare.single.entries[0].percent, 5.0);
    EXPECT_EQ(rare.single.entries[6].idx, 6);
    EXPECT_NEAR(rare.single.entries[6].percent, 0.25, 1e-6);
    const LotRates legend = ComputeLotRates(legendEquipment);
    // The two draws of this lot use different tables. The single draw leaves 100 - 90 = 10 percent
    // for SSS, the later draws of a multi lot 100 - 85 = 15.
    EXPECT_EQ(legend.guaranteed, GradeType::SSS);
    EXPECT_NEAR(legend.single.grades.back().percent, 10.0, 1e-6);
    EXPECT_NEAR(legend.multiLater.grades.back().percent, 15.0, 1e-6);
    EXPECT_EQ(legend.single.grades.front().grade, GradeType::A);  // B has no chance
}

TEST_F(LotRatesTest, DrawnCharactersMatchTheirListedChances) {
    SeededRandom random(4242);
    const LotRates rates = ComputeLotRates(rareCharacter);
    const std::vector<float>& table = LotDatabaseStaticJson::Inst().rareLotGradePercents;
    std::map<int, int> counts;
    // Each round repeats the two steps of a lot: a roll for the grade, then an even pick within
    // that grade's pool.
    for (int i = 0; i < kDraws; ++i) {
        const int grade = GetRandomGrade(table, random);
        ++counts[PickWithinGrade(LotPool(GameDataType::Character, static_cast<GradeType>(grade)), random)];
    }
    std::vector<int> observed;
    std::vector<double> expected;
    for (const EntryChance& entry : rates.single.entries) {
        // Reading through the map's operator gives 0 for a character that was not drawn, so it
        // still counts against its expectation.
        observed.push_back(counts[entry.idx]);
        expected.push_back(entry.percent);
    }
    // The seven listed characters all have a chance, which makes 6 degrees and a limit of 22.46.
    int categories = 0;
    const double chi = ChiSquare(observed, expected, categories);
    std::printf("rare lot by character: chi-square %.2f on %d degrees (limit %.2f)\n", chi, categories - 1,
                Critical(categories - 1));
    EXPECT_LT(chi, Critical(categories - 1));
}

}  // namespace
}  // namespace ravenmark
