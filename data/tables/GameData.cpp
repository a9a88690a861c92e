/*
 * Maps stat types to their content names and record fields through one table, which reading a
 * record, looking up a base value, naming a stat and listing the stat types all go through. A new
 * stat therefore needs a row there besides its enum value and field. Element names sit in a
 * separate array indexed by enum value, and StatNameKey links the two by turning element points
 * back into elements.
 */
#include "data/tables/GameData.h"

#include <utility>

#include "data/json/FieldReader.h"

namespace ravenmark {

namespace {

struct StatColumn {
    StatType type;
    const char* name;
    float GameData::*column;  // null for bp
};

// Row order matters twice: AllStatTypes returns it and ReadFields reads the fields in it, so new
// rows must keep the stored values ascending.
const std::vector<StatColumn>& StatColumns() {
    static const std::vector<StatColumn> columns = {
        {StatType::maxHp, "maxHp", &GameData::maxHp},
        {StatType::hp, "hp", &GameData::hp},
        {StatType::hpRegen, "hpRegen", &GameData::hpRegen},
        {StatType::maxShield, "maxShield", &GameData::maxShield},
        {StatType::shield, "shield", &GameData::shield},
        {StatType::maxMp, "maxMp", &GameData::maxMp},
        {StatType::mp, "mp", &GameData::mp},
        {StatType::mpRegen, "mpRegen", &GameData::mpRegen},
        {StatType::attack, "attack", &GameData::attack},
        {StatType::defence, "defence", &GameData::defence},
        {StatType::block, "block", &GameData::block},
        {StatType::speed, "speed", &GameData::speed},
        {StatType::bp, "bp", nullptr},
        {StatType::accuracy, "accuracy", &GameData::accuracy},
        {StatType::dodge, "dodge", &GameData::dodge},
        {StatType::criticalChance, "criticalChance", &GameData::criticalChance},
        {StatType::criticalDamage, "criticalDamage", &GameData::criticalDamage},
        {StatType::effectAccuracy, "effectAccuracy", &GameData::effectAccuracy},
        {StatType::effectResistance, "effectResistance", &GameData::effectResistance},
        {StatType::effectChance, "effectChance", &GameData::effectChance},
        {StatType::ignoreDefence, "ignoreDefence", &GameData::ignoreDefence},
        {StatType::damageReduction, "damageReduction", &GameData::damageReduction},
        {StatType::fire, "fire", &GameData::fire},
        {StatType::water, "water", &GameData::water},
        {StatType::forest, "forest", &GameData::forest},
        {StatType::light, "light", &GameData::light},
        {StatType::dark, "dark", &GameData::dark},
        {StatType::normal, "normal", &GameData::normal},
    };
    return columns;
}

// Null for a value without a row, such as 50, which a cast from a stored integer can produce;
// callers must test the result.
const StatColumn* ColumnOf(StatType type) {
    for (const StatColumn& column : StatColumns())
        if (column.type == type) return &column;
    return nullptr;
}

}  // namespace

float GameData::BaseValueOf(StatType statType) const {
    const StatColumn* column = ColumnOf(statType);
    // Both tests are needed: a value that is no stat has no row, while bp has a row but a null
    // member pointer, which must not be dereferenced.
    return column && column->column ? this->*(column->column) : 0.0f;
}

const std::vector<StatType>& AllStatTypes() {
    static const std::vector<StatType> types = [] {
        std::vector<StatType> all;
        for (const StatColumn& column : StatColumns())
            all.push_back(column.type);
        return all;
    }();
    return types;
}

std::string StatTypeName(StatType statType) {
    const StatColumn* column = ColumnOf(statType);
    return column ? column->name : "";
}

std::string ElementTypeName(ElementType elementType) {
    static const char* const names[] = {"FIRE", "WATER", "FOREST", "LIGHT", "DARK", "NORMAL", "ALL"};
    int value = ToInt(elementType);
    // The last valid index is ALL, 6, matching the seven names. The enum is signed, so negative
    // values need the lower test.
    return value >= 0 && value <= ToInt(ElementType::ALL) ? names[value] : "";
}

std::string ElementNameKey(ElementType elementType) {
    return "element_" + ElementTypeName(elementType);
}

std::string StatNameKey(StatType statType) {
    const int value = ToInt(statType);
    // Element points run from 100 to 105 in the same order as ElementType, so subtracting fire
    // gives the element: forest, 102 - 100 = 2, becomes "element_FOREST". Attack, 8, falls outside
    // and becomes "stat_attack".
    if (value >= ToInt(StatType::fire) && value <= ToInt(StatType::normal))
        return ElementNameKey(static_cast<ElementType>(value - ToInt(StatType::fire)));
    return "stat_" + StatTypeName(statType);
}

void GameData::ReadFields(FieldReader& r) {
    r.Read("idx", idx, Required());
    r.Read("displayName", displayName);
    r.Read("battlePositionType", battlePositionType,
           Only(BattlePositionType::Dealer, BattlePositionType::Multi, "character position"));
    r.Read("elementType", elementType, Only(ElementType::FIRE, ElementType::NORMAL, "character element"));
    r.Read("gradeType", gradeType);
    for (const StatColumn& column : StatColumns()) {
        if (column.column) r.Read(column.name, this->*(column.column));
        // behaviourPoint has no stat type and so no row; reading it here keeps it directly after
        // speed, as in the struct.
        if (column.type == StatType::speed) r.Read("behaviourPoint", behaviourPoint);
    }
}

}  // namespace ravenmark
