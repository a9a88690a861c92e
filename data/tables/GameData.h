#pragma once
// The static definition of one character, allies and enemies alike.
#include <cstdint>
#include <string>
#include <vector>

#include "data/json/ContentProblem.h"
#include "foundation/Enums.h"

namespace ravenmark {

class FieldReader;

struct GameData {
    int32_t idx = 0;
    std::string displayName;
    BattlePositionType battlePositionType = BattlePositionType::Dealer;
    ElementType elementType = ElementType::FIRE;
    GradeType gradeType = GradeType::B;
    float maxHp = 0.0f;
    float hp = 0.0f;
    float hpRegen = 0.0f;
    float maxShield = 0.0f;
    float shield = 0.0f;
    float maxMp = 0.0f;
    float mp = 0.0f;
    float mpRegen = 0.0f;
    float attack = 0.0f;
    float defence = 0.0f;
    float block = 0.0f;
    float speed = 0.0f;
    float behaviourPoint = 0.0f;  // carried, but no stat is set from it
    float accuracy = 0.0f;
    float dodge = 0.0f;
    float criticalChance = 0.0f;
    float criticalDamage = 0.0f;
    float effectAccuracy = 0.0f;
    float effectResistance = 0.0f;
    float effectChance = 0.0f;
    float ignoreDefence = 0.0f;
    float damageReduction = 0.0f;
    float fire = 0.0f;
    float water = 0.0f;
    float forest = 0.0f;
    float light = 0.0f;
    float dark = 0.0f;
    float normal = 0.0f;

    // The record's field of the stat's name; 0 for bp, which has no column.
    float BaseValueOf(StatType statType) const;

    static constexpr const char* kRecordName = "GameData";
    void ReadFields(FieldReader& reader);
};

// Every stat type in ascending stored value: maxHp 0 … damageReduction 21, fire 100 … normal 105.
const std::vector<StatType>& AllStatTypes();
// The stat's name as content spells it ("maxHp", "fire"); empty for a value that is no stat.
std::string StatTypeName(StatType statType);
// The element's name ("FIRE" … "NORMAL", "ALL"); empty outside the enumeration.
std::string ElementTypeName(ElementType elementType);
// The localization key of the element's name as every screen shows it ("element_FIRE" … "element_NORMAL").
std::string ElementNameKey(ElementType elementType);
// The localization key of the stat's name ("stat_attack"); an element point is named as its element.
std::string StatNameKey(StatType statType);

}  // namespace ravenmark
