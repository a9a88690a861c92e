#include "platform/desktop/GradeColors.h"

#include <algorithm>

namespace ravenmark {

int GradeRank(std::string_view grade) {
    if (grade == "SSS") return 5;
    if (grade == "SS") return 4;
    if (grade == "S") return 3;
    if (grade == "A") return 2;
    return 1;
}

Color GradeColor(int rank) {
    // The grade colours of the shipped colour table, so a picture matches the frame around it.
    constexpr Color colors[] = {{0.60f, 0.65f, 0.69f, 1},
                                {0.31f, 0.76f, 0.97f, 1},
                                {0.70f, 0.53f, 1.0f, 1},
                                {1.0f, 0.72f, 0.30f, 1},
                                {1.0f, 0.32f, 0.47f, 1}};
    return colors[std::clamp(rank, 1, 5) - 1];
}

}  // namespace ravenmark
