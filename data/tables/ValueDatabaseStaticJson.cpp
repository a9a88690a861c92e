/*
 * Loads the per-level rows and derives stage rewards from them. GetStageExp and GetStageCoin find
 * the row by its level, take its adventure value and pass it through ApplyModeFactor, which
 * scales, rounds and clamps it. Rows must be loaded first, since an empty table makes every level
 * count as absent.
 */
#include "data/tables/ValueDatabaseStaticJson.h"

#include <cmath>
#include <limits>

#include "data/json/JsonHelper.h"
#include "platform/Engine.h"

namespace ravenmark {

using ValueData = ValueDatabaseStaticJson::ValueData;

void ValueData::ReadFields(FieldReader& r) {
    // Only the level is marked as required: FindOfIdx identifies a row by it.
    r.Read("level", level, Required());
    r.Read("maxExp", maxExp);
    r.Read("adventureExp", adventureExp);
    r.Read("adventureCoin", adventureCoin);
    r.Read("characterUpgradeCost", characterUpgradeCost);
    r.Read("characterUpgradeCostStone", characterUpgradeCostStone);
    r.Read("characterTransCost", characterTransCost);
    r.Read("characterTransCostStone", characterTransCostStone);
    r.Read("equipmentUpgradeCost", equipmentUpgradeCost);
    r.Read("equipmentUpgradeCostStone", equipmentUpgradeCostStone);
}

void ValueDatabaseStaticJson::Load() {
    LoadFrom(Engine::Current().resources());
}

void ValueDatabaseStaticJson::LoadFrom(const Resources& resources) {
    TextResource resource = resources.LoadText(ResourcePath);
    LoadFromText(resource.text, resource.file);
}

void ValueDatabaseStaticJson::LoadFromText(const std::string& text, const std::string& file) {
    // The assignment runs only after FromJson has returned, so a throw leaves valueDatas
    // untouched.
    valueDatas = JsonHelper::FromJson<ValueData>(text, true, file);
}

const ValueData* ValueDatabaseStaticJson::FindOfIdx(int idx) const {
    for (const ValueData& row : valueDatas)
        if (row.level == idx) return &row;
    return nullptr;
}

int ValueDatabaseStaticJson::ApplyModeFactor(BattleModeType battleModeType, int32_t x) {
    float factor;
    switch (battleModeType) {
        case BattleModeType::Adventure:
            // Returning here keeps the integer out of float, which cannot hold every int above
            // 16777216.
            return x;
        case BattleModeType::MiddleEarth:
        case BattleModeType::Boss:
        case BattleModeType::Dungeon:
            factor = 1.5f;
            break;
        case BattleModeType::SpiritEarth:
        case BattleModeType::Devildom:
            factor = 2.5f;
            break;
        default:
            // None and stored values outside the enumeration end here and give no reward.
            return 0;
    }
    // nearbyint rounds in the current mode, which the game never changes from
    // to-nearest-even: 10.5 -> 10, 13.5 -> 14, 2.5 -> 2.
    float product = static_cast<float>(x) * factor;
    float rounded = std::nearbyint(product);
    // A row large enough to leave the int range saturates instead of wrapping.
    if (rounded >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    // The tests differ because -2147483648 is itself a valid int, while 2147483648 is one past the
    // largest. Casting a float outside the range would be undefined.
    if (rounded < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(rounded);
}

int ValueDatabaseStaticJson::GetStageExp(BattleModeType battleModeType, int level) const {
    const ValueData* row = FindOfIdx(level);
    if (!row) {
        Engine::Current().log().Write("no level value row " + std::to_string(level));
        return 0;
    }
    return ApplyModeFactor(battleModeType, row->adventureExp);
}

// With adventureCoin 25, a Dungeon stage gives 37.5, rounded to 38, and a Devildom stage gives
// 62.5, rounded to 62.
int ValueDatabaseStaticJson::GetStageCoin(BattleModeType battleModeType, int level) const {
    const ValueData* row = FindOfIdx(level);
    if (!row) {
        Engine::Current().log().Write("no level value row " + std::to_string(level));
        return 0;
    }
    return ApplyModeFactor(battleModeType, row->adventureCoin);
}

}  // namespace ravenmark
