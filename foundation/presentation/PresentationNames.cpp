/*
 * Turns enumeration values into names by using the value as an index, so each table must keep the
 * order of its enumeration. The range check for the tables sits in NameAt.
 */
#include "foundation/presentation/PresentationNames.h"

#include <array>

namespace ravenmark {
namespace {

// N follows the table's size: with the five grade names, 4 gives "SSS", while 5 and -1 give an
// empty string.
template <size_t N>
std::string NameAt(const std::array<const char*, N>& names, int value) {
    return value >= 0 && value < static_cast<int>(N) ? names[value] : std::string();
}

}  // namespace

std::string MoneyTypeName(MoneyType moneyType) {
    // A name too many fails to compile, but one too few leaves a null pointer at the end, from
    // which no std::string can be built.
    static constexpr std::array<const char*, kMoneyTypeCount> names = {
        "Coin", "LegendCharacterStone", "LegendEquipmentStone", "RelicsStone", "TransStone", "Other"};
    return NameAt(names, static_cast<int>(moneyType));
}

std::string LootScrollTypeName(LootScrollType lootScrollType) {
    static constexpr std::array<const char*, kLootScrollTypeCount> names = {
        "NormalCharacterScroll", "RareCharacterScroll",   "LegendCharacterScroll", "NormalEquipmentScroll",
        "RareEquipmentScroll",   "LegendEquipmentScroll", "RelicsScroll"};
    return NameAt(names, static_cast<int>(lootScrollType));
}

std::string GradeTypeName(GradeType gradeType) {
    static constexpr std::array<const char*, 5> names = {"B", "A", "S", "SS", "SSS"};
    return NameAt(names, static_cast<int>(gradeType));
}

std::string BattlePositionTypeName(BattlePositionType battlePositionType) {
    static constexpr std::array<const char*, 6> names = {"Dealer", "Debuffer", "Supporter",
                                                         "Tanker", "Multi",    "All"};
    return NameAt(names, static_cast<int>(battlePositionType));
}

}  // namespace ravenmark
