#pragma once
// Shorthands for the defaults each kind sets in its constructor.
#include "battle/effects/BaseEffectData.h"

namespace ravenmark::effect_defaults {

inline void SetKind(BaseEffectData& e, EffectType type, EffectActOnType actOn, EffectDetailType detail) {
    e.effectType = type;
    e.effectActOnType = actOn;
    e.effectDetailType = detail;
}

// Remove type / turn timing / turns / count timing / counts.
inline void SetCounters(BaseEffectData& e, EffectRemoveType remove, EffectTurnDecreaseType turnTiming,
                        int turns, EffectCountDecreaseType countTiming, int counts) {
    e.effectRemoveType = remove;
    e.effectTurnDecreaseTimingType = turnTiming;
    e.maintainTurn = turns;
    e.effectCountDecreaseTimingType = countTiming;
    e.maintainCount = counts;
}

// The common counters of a lasting mark: two turns, counted at turn ends.
inline void SetTwoTurnMark(BaseEffectData& e, EffectType type,
                           EffectCountDecreaseType countTiming = EffectCountDecreaseType::None,
                           EffectRemoveType remove = EffectRemoveType::TurnOnly) {
    SetKind(e, type, EffectActOnType::Maintain, EffectDetailType::Independent);
    SetCounters(e, remove, EffectTurnDecreaseType::TurnEnd, 2, countTiming, 5);
}

// An effect that acts once on application and is gone.
inline void SetOneShot(BaseEffectData& e, EffectType type) {
    SetKind(e, type, EffectActOnType::Immediately, EffectDetailType::Independent);
    SetCounters(e, EffectRemoveType::None, EffectTurnDecreaseType::None, 2, EffectCountDecreaseType::None, 5);
}

// Damage over time: repeats on `timing`, counted down at the holder's turn starts.
inline void SetDamageOverTime(BaseEffectData& e, EffectRepeatType timing) {
    SetKind(e, EffectType::Debuff, EffectActOnType::Repeat, EffectDetailType::Damage);
    e.effectRepeatTimingType = timing;
    SetCounters(e, EffectRemoveType::TurnOnly, EffectTurnDecreaseType::TurnInit, 2,
                EffectCountDecreaseType::None, 5);
    e.targetModifyStatType = StatType::hp;
}

}  // namespace ravenmark::effect_defaults
