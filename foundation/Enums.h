#pragma once
// The game's vocabulary of kinds. The numeric values are stored in the static
// tables and the player databases, so they never change; a stored value
// outside a range is kept as that integer.
#include <cstdint>

namespace ravenmark {

enum class StatType : int32_t {
    maxHp = 0,
    hp = 1,
    hpRegen = 2,
    maxShield = 3,
    shield = 4,
    maxMp = 5,
    mp = 6,
    mpRegen = 7,
    attack = 8,
    defence = 9,
    block = 10,
    speed = 11,
    bp = 12,
    accuracy = 13,
    dodge = 14,
    criticalChance = 15,
    criticalDamage = 16,
    effectAccuracy = 17,
    effectResistance = 18,
    effectChance = 19,
    ignoreDefence = 20,
    damageReduction = 21,
    fire = 100,
    water = 101,
    forest = 102,
    light = 103,
    dark = 104,
    normal = 105,
};

enum class ElementType : int32_t {
    FIRE = 0,
    WATER = 1,
    FOREST = 2,
    LIGHT = 3,
    DARK = 4,
    NORMAL = 5,
    ALL = 6
};

enum class GradeType : int32_t { B = 0, A = 1, S = 2, SS = 3, SSS = 4 };

enum class BattlePositionType : int32_t {
    Dealer = 0,
    Debuffer = 1,
    Supporter = 2,
    Tanker = 3,
    Multi = 4,
    All = 5
};

enum class EnemyPowerType : int32_t { Normal = 0, MiddleBoss = 1, Boss = 2 };

enum class BattleModeType : int32_t {
    Adventure = 0,
    MiddleEarth = 1,
    Boss = 2,
    Dungeon = 3,
    SpiritEarth = 4,
    Devildom = 5,
    None = 6,
};

enum class MoneyType : int32_t {
    Coin = 0,
    LegendCharacterStone = 1,
    LegendEquipmentStone = 2,
    RelicsStone = 3,
    TransStone = 4,
    Other = 5,
};

enum class LootScrollType : int32_t {
    NormalCharacterScroll = 0,
    RareCharacterScroll = 1,
    LegendCharacterScroll = 2,
    NormalEquipmentScroll = 3,
    RareEquipmentScroll = 4,
    LegendEquipmentScroll = 5,
    RelicsScroll = 6,
};

enum class DropLootType : int32_t {
    Money = 0,
    Exp = 1,
    Scroll = 2,
    Item = 3,
    Character = 4,
    Equipment = 5,
    Relic = 6
};

enum class GameDataType : int32_t { Money = 0, Character = 1, Equipment = 2, Relic = 3, Item = 4, None = 5 };

enum class MissionType : int32_t { Character = 0, Equipment = 1, Item = 2, Relic = 3 };

// How an amount is applied; shared by stat modifiers, skill steps, effects and costs.
enum class StatModifyType : int32_t { Fixed = 0, FixedRate = 1, Rate = 2 };

inline constexpr int kBattleModeCount = 6;  // Adventure .. Devildom
inline constexpr int kMoneyTypeCount = 6;
inline constexpr int kLootScrollTypeCount = 7;

// The element point of an element: fire 100 .. normal 105.
constexpr StatType ElementPoint(ElementType element) {
    return static_cast<StatType>(100 + static_cast<int32_t>(element));
}

template <typename E>
constexpr int32_t ToInt(E value) {
    return static_cast<int32_t>(value);
}

}  // namespace ravenmark
