#pragma once
// The definitions of equipment, relics and items, one record per file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/json/ModifierSchema.h"
#include "foundation/Enums.h"

namespace ravenmark {

class BaseBehaviour;  // the battle's behaviour kinds

struct EquipmentData {
    int32_t idx = 0;
    std::string displayName;
    std::string description;
    std::string iconSprite;
    GradeType gradeType = GradeType::B;
    std::vector<ModifierRef> statModifyers{std::make_shared<BaseStatModifyer>()};
};

struct RelicData {
    int32_t idx = 0;
    std::string displayName;
    std::string description;
    std::string iconSprite;
    std::vector<ModifierRef> statModifyers{std::make_shared<BaseStatModifyer>()};
};

struct ItemData {
    int32_t idx = 1;
    GradeType gradeType = GradeType::B;
    // The item's behaviour in battle; built by ItemData::behaviourReader, which
    // the battle layer sets. The record stays as written in itemDataRecord, and
    // its name and icon are read here so the tables can name the item.
    std::shared_ptr<BaseBehaviour> itemData;
    Json itemDataRecord;
    std::string displayName;  // the behaviour's displayName
    std::string iconSprite;   // the behaviour's iconSprite

    // Builds a behaviour from its record; throws an exception whose what()
    // reads "file: field: message" for a bad record.
    using BehaviourReader = std::function<std::shared_ptr<BaseBehaviour>(const Json&, const std::string& file,
                                                                         const std::string& path)>;
    static inline BehaviourReader behaviourReader;
};

template <>
const Schema<EquipmentData>& SchemaOf<EquipmentData>();
template <>
const Schema<RelicData>& SchemaOf<RelicData>();
template <>
const Schema<ItemData>& SchemaOf<ItemData>();

}  // namespace ravenmark
