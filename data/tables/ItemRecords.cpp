/*
 * Maps the content fields of equipment, relics and items onto their records; each ReadFields
 * demands an idx.
 */
#include "data/tables/ItemRecords.h"

#include "data/json/FieldReader.h"

namespace ravenmark {

void EquipmentData::ReadFields(FieldReader& r) {
    r.Read("idx", idx, Required());
    r.Read("displayName", displayName);
    r.Read("description", description);
    r.Read("iconSprite", iconSprite);
    r.Read("gradeType", gradeType);
    r.Read("statModifyers", statModifyers);
}

void RelicData::ReadFields(FieldReader& r) {
    r.Read("idx", idx, Required());
    r.Read("displayName", displayName);
    r.Read("description", description);
    r.Read("iconSprite", iconSprite);
    r.Read("statModifyers", statModifyers);
}

// The behaviour is visited twice: once to build it, then as raw JSON for its name and icon.
void ItemData::ReadFields(FieldReader& r) {
    r.Read("idx", idx, Required());
    r.Read("gradeType", gradeType);
    r.Read("itemData", itemData, DefaultKind("BaseItem"));
    // The behaviour's name and icon, also when the behaviour could not be read.
    if (const Json* behaviour = r.Find("itemData"); behaviour && behaviour->is_object()) {
        // The type is checked before the conversion, so a missing or non-string value leaves the
        // field as it was.
        if (auto name = behaviour->find("displayName"); name != behaviour->end() && name->is_string())
            displayName = name->get<std::string>();
        if (auto icon = behaviour->find("iconSprite"); icon != behaviour->end() && icon->is_string())
            iconSprite = icon->get<std::string>();
    }
}

}  // namespace ravenmark
