/*
 * Computes a stat from its base point through an equipment layer and then a status-effect layer,
 * each applying fixed amounts, then fixed rates, then diminishing rates. Setters only mark layers
 * dirty, and the getters recompute what is marked. A change to the base or equipment marks both
 * layers, because the result is built on the equipment point. Editing the amount of a modifier
 * already in a list marks nothing, so the cached points stay as they were.
 */
#include "foundation/BaseStat.h"

#include <algorithm>

namespace ravenmark {
namespace {

struct Sums {
    float fixed = 0.0f;
    float fixedRate = 0.0f;
    float rate = 0.0f;
};

// Adding up by kind first makes the order of modifiers irrelevant apart from float rounding.
// References must not be null, and statType is not consulted, so the caller picks modifiers for
// the right stat.
Sums SumModifiers(const std::vector<ModifierRef>& list) {
    Sums sums;
    for (const ModifierRef& m : list) {
        switch (m->statModifyType) {
            case StatModifyType::Fixed:
                sums.fixed += m->amount;
                break;
            case StatModifyType::FixedRate:
                sums.fixedRate += m->amount;
                break;
            case StatModifyType::Rate:
                sums.rate += m->amount;
                break;
            default:
                break;  // an unknown kind adds nothing
        }
    }
    return sums;
}

// Percent rates have diminishing returns and never flip the sign: a positive
// rate always raises the value, a negative one always lowers it.
float ApplyRate(float p, float rate) {
    if (rate == 0.0f || p == 0.0f) return p;
    if (p > 0.0f) {
        // For p = 100, rate 100 gives 150 and rate 300 gives 175, approaching but not passing
        // double; rate -100 gives 50.
        return rate > 0.0f ? p * (2.0f - 100.0f / (100.0f + rate)) : p * 100.0f / (100.0f - rate);
    }
    // The formulas swap for a negative value: -100 at rate 100 rises to -50, and at rate -100
    // falls to -150.
    return rate > 0.0f ? p * 100.0f / (100.0f + rate) : p * (2.0f - 100.0f / (100.0f - rate));
}

}  // namespace

BaseStat::BaseStat(StatType type, float base)
    : statType(type),
      basePoint(base),
      equipmentPoint(0.0f),
      resultPoint(base),
      isDirty(true),
      isDirtyEquipment(true) {}

float BaseStat::EquipmentPoint() {
    if (isDirtyEquipment) CalculateEequipmentStatPoint();
    return equipmentPoint;
}

float BaseStat::ResultPoint() {
    // Equipment goes first because CalculateStatPoint reads the stored equipmentPoint.
    if (isDirtyEquipment) CalculateEequipmentStatPoint();
    if (isDirty) CalculateStatPoint();
    return resultPoint;
}

void BaseStat::SetBasePoint(float value) {
    basePoint = value;
    isDirty = isDirtyEquipment = true;
}

void BaseStat::AddBaseStatPoint(float value) {
    basePoint += value;
    isDirty = isDirtyEquipment = true;
}

void BaseStat::AddEquipment(const ModifierRef& modifier) {
    equipmentStatModifyers.push_back(modifier);
    isDirty = isDirtyEquipment = true;
}

// The equipment layer does not depend on this list, so its flag stays as it is.
void BaseStat::AddModifyer(const ModifierRef& modifier) {
    statModifyers.push_back(modifier);
    isDirty = true;
}

// Compares pointers, not contents, and erases one entry: a modifier added twice still counts once
// afterwards.
void BaseStat::RemoveModifyer(const ModifierRef& modifier) {
    auto it = std::find(statModifyers.begin(), statModifyers.end(), modifier);
    if (it != statModifyers.end()) statModifyers.erase(it);
    isDirty = true;
}

int BaseStat::IsLowHigh() {
    const float e = EquipmentPoint();
    const float r = ResultPoint();
    return e < r ? 1 : (e > r ? -1 : 0);
}

int BaseStat::IsLowHighEquipment() {
    const float e = EquipmentPoint();
    return basePoint < e ? 1 : (basePoint > e ? -1 : 0);
}

void BaseStat::CalculateEequipmentStatPoint() {
    isDirtyEquipment = false;
    const Sums s = SumModifiers(equipmentStatModifyers);
    // Base 100 with fixed 20, fixed rate 50 and rate 100 goes 120, 180, 270.
    float p = basePoint + s.fixed;
    // The negative branch tests the base point, not p: a positive base pushed
    // below zero by fixed amounts takes no fixed rate.
    if (p > 0.0f) {
        p = p + s.fixedRate * p * 0.01f;
    } else if (basePoint < 0.0f) {
        // The minus sign makes a positive rate raise a negative value: -100 with fixed rate 20
        // becomes -80.
        p = p + s.fixedRate * p * -0.01f;
    }
    equipmentPoint = ApplyRate(p, s.rate);
}

void BaseStat::CalculateStatPoint() {
    isDirty = false;
    const Sums s = SumModifiers(statModifyers);
    float p = equipmentPoint + s.fixed;
    if (p > 0.0f) {
        p = p + s.fixedRate * p * 0.01f;
    } else if (p < 0.0f) {
        // This layer tests p itself, so an equipment point of 50 with fixed -80 and fixed rate 50
        // goes to -30, then -15.
        p = p + s.fixedRate * p * -0.01f;
    }
    resultPoint = ApplyRate(p, s.rate);
}

}  // namespace ravenmark
