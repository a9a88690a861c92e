/*
 * Fills the equipment, relic and item definitions from their content records. Equipment and relics
 * read their four common fields first through ReadDescription, then their own; an item reads its
 * idx itself and takes its name and icon from the nested behaviour record.
 */
#include "data/tables/ItemRecords.h"

#include "data/json/FieldReader.h"

namespace ravenmark {

void DescribedRecord::ReadDescription(FieldReader& r) {
    r.Read("idx", idx, Required());
    r.Read("displayName", displayName);
    r.Read("description", description);
    r.Read("iconSprite", iconSprite);
}

void EquipmentData::ReadFields(FieldReader& r) {
    ReadDescription(r);
    r.Read("gradeType", gradeType);
    r.Read("statModifyers", statModifyers);
}

void RelicData::ReadFields(FieldReader& r) {
    ReadDescription(r);
    r.Read("statModifyers", statModifyers);
}

void ItemData::ReadFields(FieldReader& r) {
    r.Read("idx", idx, Required());
    r.Read("gradeType", gradeType);
    r.Read("itemData", itemData, DefaultKind("BaseItem"));
    // The behaviour's name and icon, also when the behaviour could not be read.
    if (const Json* behaviour = r.Find("itemData"); behaviour && behaviour->is_object()) {
        // Copies straight from the JSON, bypassing the reader: a field that is absent or not a
        // string leaves the member as it was.
        auto readText = [behaviour](const char* field, std::string& out) {
            if (auto text = behaviour->find(field); text != behaviour->end() && text->is_string())
                out = text->get<std::string>();
        };
        readText("displayName", displayName);
        readText("iconSprite", iconSprite);
    }
}

}  // namespace ravenmark
