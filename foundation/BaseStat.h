#pragma once
#include <vector>

#include "foundation/BaseStatModifyer.h"

namespace ravenmark {

// A stat in two layers: base point and equipment/relic modifiers give the
// equipment point; that and the status-effect modifiers give the result point.
// Both are recomputed lazily, on the first read after a change.
class BaseStat {
  public:
    BaseStat() = default;
    BaseStat(StatType type, float base);

    StatType statType = StatType::maxHp;

    float BasePoint() const { return basePoint; }
    float EquipmentPoint();
    float ResultPoint();

    void SetBasePoint(float value);
    void AddBaseStatPoint(float value);
    void AddEquipment(const ModifierRef& modifier);
    void AddModifyer(const ModifierRef& modifier);
    void RemoveModifyer(const ModifierRef& modifier);

    int IsLowHigh();           // equipment point against result point
    int IsLowHighEquipment();  // base point against equipment point

    const std::vector<ModifierRef>& Modifyers() const { return statModifyers; }
    const std::vector<ModifierRef>& EquipmentModifyers() const { return equipmentStatModifyers; }
    bool IsDirty() const { return isDirty; }
    bool IsDirtyEquipment() const { return isDirtyEquipment; }

  private:
    void CalculateEequipmentStatPoint();
    void CalculateStatPoint();

    float basePoint = 0.0f;
    float equipmentPoint = 0.0f;
    float resultPoint = 0.0f;
    bool isDirty = false;
    std::vector<ModifierRef> statModifyers;
    bool isDirtyEquipment = false;
    std::vector<ModifierRef> equipmentStatModifyers;
};

}  // namespace ravenmark
