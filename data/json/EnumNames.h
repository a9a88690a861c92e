#pragma once
// The names of the enumerations content stores as integers: the record reader
// checks a stored value against them, its messages and the JSON Schema name
// them. Each enumeration is named once, next to its declaration when it lives
// in this layer or above, here for the foundation's:
//     RAVENMARK_ENUM_NAMES(GradeType, B, A, S, SS, SSS);
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Enums.h"

namespace ravenmark {

// One enumeration: its name and every stored value with its name, in declared order.
struct EnumList {
    std::string name;
    std::vector<std::pair<int64_t, std::string>> values;

    bool Has(int64_t value) const {
        for (const auto& entry : values)
            if (entry.first == value) return true;
        return false;
    }
    // "0 to 4" or "0 to 21, 100 to 105": the stored values as runs.
    std::string Ranges() const;
    // "B 0, A 1, S 2": every value with its name.
    std::string Listing() const;
    // The values from `first` to `last` in stored order, named `name`.
    EnumList Between(int64_t first, int64_t last, std::string subsetName) const;
};

// Specialised for each enumeration by RAVENMARK_ENUM_NAMES; an enumeration
// without names does not compile as a record field.
template <typename E>
struct EnumNames;

namespace enum_detail {
// "BaseBehaviour::TargetType" -> "TargetType".
std::string LastName(const char* qualified);
}  // namespace enum_detail

}  // namespace ravenmark

// Applies M(E, x) to every following argument (C++20 __VA_OPT__ recursion, up to 256 names).
#define RAVENMARK_ENUM_PARENS ()
#define RAVENMARK_ENUM_EXPAND(...) \
    RAVENMARK_ENUM_EXPAND3(        \
        RAVENMARK_ENUM_EXPAND3(RAVENMARK_ENUM_EXPAND3(RAVENMARK_ENUM_EXPAND3(__VA_ARGS__))))
#define RAVENMARK_ENUM_EXPAND3(...) \
    RAVENMARK_ENUM_EXPAND2(         \
        RAVENMARK_ENUM_EXPAND2(RAVENMARK_ENUM_EXPAND2(RAVENMARK_ENUM_EXPAND2(__VA_ARGS__))))
#define RAVENMARK_ENUM_EXPAND2(...) \
    RAVENMARK_ENUM_EXPAND1(         \
        RAVENMARK_ENUM_EXPAND1(RAVENMARK_ENUM_EXPAND1(RAVENMARK_ENUM_EXPAND1(__VA_ARGS__))))
#define RAVENMARK_ENUM_EXPAND1(...) __VA_ARGS__
#define RAVENMARK_ENUM_FOR_EACH(M, E, ...) \
    __VA_OPT__(RAVENMARK_ENUM_EXPAND(RAVENMARK_ENUM_FOR_EACH_STEP(M, E, __VA_ARGS__)))
#define RAVENMARK_ENUM_FOR_EACH_STEP(M, E, first, ...) \
    M(E, first) __VA_OPT__(RAVENMARK_ENUM_FOR_EACH_AGAIN RAVENMARK_ENUM_PARENS(M, E, __VA_ARGS__))
#define RAVENMARK_ENUM_FOR_EACH_AGAIN() RAVENMARK_ENUM_FOR_EACH_STEP
#define RAVENMARK_ENUM_ENTRY(E, value) {static_cast<int64_t>(E::value), #value},

// Names the enumeration E (a namespace-level or class-nested enum) and each of
// its values; used inside namespace ravenmark.
#define RAVENMARK_ENUM_NAMES(E, ...)                                              \
    template <>                                                                   \
    struct EnumNames<E> {                                                         \
        static const ::ravenmark::EnumList& List() {                              \
            static const ::ravenmark::EnumList list{                              \
                ::ravenmark::enum_detail::LastName(#E),                           \
                {RAVENMARK_ENUM_FOR_EACH(RAVENMARK_ENUM_ENTRY, E, __VA_ARGS__)}}; \
            return list;                                                          \
        }                                                                         \
    }

namespace ravenmark {

RAVENMARK_ENUM_NAMES(StatType, maxHp, hp, hpRegen, maxShield, shield, maxMp, mp, mpRegen, attack, defence,
                     block, speed, bp, accuracy, dodge, criticalChance, criticalDamage, effectAccuracy,
                     effectResistance, effectChance, ignoreDefence, damageReduction, fire, water, forest,
                     light, dark, normal);
RAVENMARK_ENUM_NAMES(ElementType, FIRE, WATER, FOREST, LIGHT, DARK, NORMAL, ALL);
RAVENMARK_ENUM_NAMES(GradeType, B, A, S, SS, SSS);
RAVENMARK_ENUM_NAMES(BattlePositionType, Dealer, Debuffer, Supporter, Tanker, Multi, All);
RAVENMARK_ENUM_NAMES(EnemyPowerType, Normal, MiddleBoss, Boss);
RAVENMARK_ENUM_NAMES(BattleModeType, Adventure, MiddleEarth, Boss, Dungeon, SpiritEarth, Devildom, None);
RAVENMARK_ENUM_NAMES(MoneyType, Coin, LegendCharacterStone, LegendEquipmentStone, RelicsStone, TransStone,
                     Other);
RAVENMARK_ENUM_NAMES(LootScrollType, NormalCharacterScroll, RareCharacterScroll, LegendCharacterScroll,
                     NormalEquipmentScroll, RareEquipmentScroll, LegendEquipmentScroll, RelicsScroll);
RAVENMARK_ENUM_NAMES(StatModifyType, Fixed, FixedRate, Rate);
RAVENMARK_ENUM_NAMES(DropLootType, Money, Exp, Scroll, Item, Character, Equipment, Relic);
RAVENMARK_ENUM_NAMES(GameDataType, Money, Character, Equipment, Relic, Item, None);
RAVENMARK_ENUM_NAMES(MissionType, Character, Equipment, Item, Relic);

}  // namespace ravenmark
