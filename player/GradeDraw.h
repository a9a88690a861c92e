#pragma once
// Drawing what a lot gives: a grade from a cumulative percentage table, then
// one entry of that grade from the static table, uniformly.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/Enums.h"
#include "platform/Random.h"

namespace ravenmark {

inline constexpr int kGradeCount = 5;  // B … SSS

// r is a real number in [0, 100], both ends possible; the grade is the first
// index i with r < percents[i]. When there is none (r = 100, or r at or above
// a last entry below 100) the grade is 1 (A). The index is the GradeType value.
int GetRandomGrade(const std::vector<float>& percents, RandomSource& random);

// The chance in percent of each grade value that GetRandomGrade gives with the
// table: grade i takes [max(entries before i), entries[i]) of the range, and
// what lies above every entry goes to A. Sums to 100.
std::array<double, kGradeCount> GradeChances(const std::vector<float>& percents);

// The idxs of that grade, in table order: characters for Character, equipment
// pieces for Equipment, items for Item, nothing for any other kind.
std::vector<int32_t> LotPool(GameDataType gameDataType, GradeType gradeType);

// One entry of the pool: a random integer in [0, count) picks it. The pool must not be empty.
int32_t PickWithinGrade(const std::vector<int32_t>& pool, RandomSource& random);

}  // namespace ravenmark
