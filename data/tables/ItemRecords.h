#pragma once
// The definitions of equipment, relics and items, one record per file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BaseStatModifyer.h"
#include "foundation/Enums.h"

namespace ravenmark {

class BaseBehaviour;  // the battle's behaviour kinds
class FieldReader;

// What an equipment piece and a relic both begin with: the number, the name, the description and
// the icon, read in that order.
struct DescribedRecord {
    int32_t idx = 0;
    std::string displayName;
    std::string description;
    std::string iconSprite;

  protected:
    void ReadDescription(FieldReader& reader);
};

struct EquipmentData : DescribedRecord {
    GradeType gradeType = GradeType::B;
    std::vector<ModifierRef> statModifyers{std::make_shared<BaseStatModifyer>()};

    static constexpr const char* kRecordName = "EquipmentData";
    void ReadFields(FieldReader& reader);
};

struct RelicData : DescribedRecord {
    std::vector<ModifierRef> statModifyers{std::make_shared<BaseStatModifyer>()};

    static constexpr const char* kRecordName = "RelicData";
    void ReadFields(FieldReader& reader);
};

struct ItemData {
    int32_t idx = 1;
    GradeType gradeType = GradeType::B;
    // The item's behaviour in battle, a tagged record of the battle's
    // behaviour kinds ("$type": "BaseItem" when left out). Its name and icon
    // are read here too, so the tables can name the item.
    std::shared_ptr<BaseBehaviour> itemData;
    std::string displayName;  // the behaviour's displayName
    std::string iconSprite;   // the behaviour's iconSprite

    static constexpr const char* kRecordName = "ItemData";
    void ReadFields(FieldReader& reader);
};

}  // namespace ravenmark
