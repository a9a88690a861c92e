/*
 * Fixes the number and the text name of each status effect setting: its kind, when it acts, what
 * wears it down, what makes it repeat and where its visual sits. Every enumerator has an explicit
 * value, so reordering lines changes no number. The name lists at the end repeat the enumerators
 * in declaration order, so a new enumerator has to be added in both places.
 */
#pragma once
#include <cstdint>

#include "data/json/EnumNames.h"

namespace ravenmark {

// The enumerations of status effects; the repeat timing is shared with the
// passive behaviours. Declared apart so behaviours need not see effects.
enum class EffectType : int32_t { Buff = 0, Debuff = 1 };
enum class EffectActOnType : int32_t { Immediately = 0, Maintain = 1, Repeat = 2 };
enum class EffectRemoveType : int32_t {
    TurnOnly = 0,
    TurnAndCount = 1,
    CountOnly = 2,
    IsNotRemoved = 3,
    None = 4
};
enum class EffectTurnDecreaseType : int32_t { TurnInit = 0, TurnEnd = 1, None = 2 };
// The events that can use up a count. The numbers differ from those of the same names in
// EffectRepeatType: Damaged is 1 here and 3 there, so a raw value must not be cast between the
// two. None is 9 and not the last value, so it cannot serve as an upper bound.
enum class EffectCountDecreaseType : int32_t {
    WaveStart = 0,
    Damaged = 1,
    Protect = 2,
    Immune = 3,
    Resist = 4,
    Dodged = 5,
    Miss = 6,
    Block = 7,
    Die = 8,
    None = 9,
    Invincibility = 10,
    Immortality = 11,
};
enum class EffectRepeatType : int32_t {
    WaveStart = 0,
    TurnInit = 1,
    TurnEnd = 2,
    Damaged = 3,
    Protect = 4,
    Immune = 5,
    Resist = 6,
    Dodged = 7,
    Miss = 8,
    Block = 9,
    Die = 10,
    None = 11,
    Invincibility = 12,
    Immortality = 13,
};
enum class EffectDetailType : int32_t { StatModify = 0, Independent = 1, Damage = 2, Recovery = 3 };
enum class EffectInstancePositionType : int32_t { Top = 0, Center = 1, Bottom = 2, Random = 3, None = 4 };

RAVENMARK_ENUM_NAMES(EffectType, Buff, Debuff);
RAVENMARK_ENUM_NAMES(EffectActOnType, Immediately, Maintain, Repeat);
RAVENMARK_ENUM_NAMES(EffectRemoveType, TurnOnly, TurnAndCount, CountOnly, IsNotRemoved, None);
RAVENMARK_ENUM_NAMES(EffectTurnDecreaseType, TurnInit, TurnEnd, None);
RAVENMARK_ENUM_NAMES(EffectCountDecreaseType, WaveStart, Damaged, Protect, Immune, Resist, Dodged, Miss,
                     Block, Die, None, Invincibility, Immortality);
RAVENMARK_ENUM_NAMES(EffectRepeatType, WaveStart, TurnInit, TurnEnd, Damaged, Protect, Immune, Resist, Dodged,
                     Miss, Block, Die, None, Invincibility, Immortality);
RAVENMARK_ENUM_NAMES(EffectDetailType, StatModify, Independent, Damage, Recovery);
RAVENMARK_ENUM_NAMES(EffectInstancePositionType, Top, Center, Bottom, Random, None);

}  // namespace ravenmark
