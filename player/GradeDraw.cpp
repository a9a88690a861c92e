/*
 * Draws a lot in two stages: a grade from cumulative bounds, then one idx from that grade's pool.
 * GradeChances works out what GetRandomGrade samples, so a change to the rule of one needs the
 * same change in the other. A pool from LotPool can be empty, which the caller must rule out
 * before PickWithinGrade.
 */
#include "player/GradeDraw.h"

#include <algorithm>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"

namespace ravenmark {
namespace {

template <typename Record>
std::vector<int32_t> IdxsOfGrade(const std::vector<Record>& records, GradeType gradeType) {
    std::vector<int32_t> idxs;
    for (const Record& record : records)
        if (record.gradeType == gradeType) idxs.push_back(record.idx);
    return idxs;
}

}  // namespace

int GetRandomGrade(const std::vector<float>& percents, RandomSource& random) {
    const float r = random.Range(0.0f, 100.0f);
    // The entries are running totals, not single chances. With {50, 80, 95, 99, 100}, r = 85
    // passes 50 and 80 and stops at index 2.
    for (size_t i = 0; i < percents.size(); ++i)
        if (r < percents[i]) return static_cast<int>(i);
    return ToInt(GradeType::A);
}

std::array<double, kGradeCount> GradeChances(const std::vector<float>& percents) {
    std::array<double, kGradeCount> chances{};
    double covered = 0.0;  // the highest bound so far: r below it went to an earlier grade
    for (size_t i = 0; i < percents.size(); ++i) {
        const double bound = std::clamp(static_cast<double>(percents[i]), 0.0, 100.0);
        // A bound no higher than an earlier one can never be the first match, so its grade gets
        // nothing: {50, 40, 100} gives 50, 0 and 50.
        if (bound > covered) {
            if (i < chances.size()) chances[i] += bound - covered;
            covered = bound;
        }
    }
    // Added, not assigned, since A may have a share of its own: {50, 70} gives A 20 + 30 = 50.
    chances[ToInt(GradeType::A)] += 100.0 - covered;
    return chances;
}

std::vector<int32_t> LotPool(GameDataType gameDataType, GradeType gradeType) {
    switch (gameDataType) {
        case GameDataType::Character:
            return IdxsOfGrade(CharacterDatabaseStaticJson::Inst().characters, gradeType);
        case GameDataType::Equipment:
            return IdxsOfGrade(ItemDatabaseResoucesLoad::Inst().equipments, gradeType);
        case GameDataType::Item:
            return IdxsOfGrade(ItemDatabaseResoucesLoad::Inst().items, gradeType);
        default:
            return {};
    }
}

int32_t PickWithinGrade(const std::vector<int32_t>& pool, RandomSource& random) {
    return pool[random.Range(0, static_cast<int>(pool.size()))];
}

}  // namespace ravenmark
