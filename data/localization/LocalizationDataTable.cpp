/*
 * Loads the translation rows from a JSON resource and finds them by key. Load hands the resource's
 * text to LoadFromText, which replaces the whole list, so a pointer got from Find must not be kept
 * across a load. FindOfKey searches through Find and then picks the language's column.
 */
#include "data/localization/LocalizationDataTable.h"

#include "data/json/JsonHelper.h"
#include "platform/Engine.h"

namespace ravenmark {

using LocalizationData = LocalizationDataTable::LocalizationData;

void LocalizationData::ReadFields(FieldReader& r) {
    r.Read("key", key, Required());
    r.Read("kr", kr);
    r.Read("en", en);
    r.Read("jp", jp);
}

void LocalizationDataTable::Load() {
    TextResource resource = Engine::Current().resources().LoadText(ResourcePath);
    LoadFromText(resource.text, resource.file);
}

void LocalizationDataTable::LoadFromText(const std::string& text, const std::string& file) {
    localizationList = JsonHelper::FromJson<LocalizationData>(text, true, file);
}

const LocalizationData* LocalizationDataTable::Find(const std::string& key) const {
    // A linear search in file order: of two rows with the same key, the first is found.
    for (const LocalizationData& record : localizationList)
        if (record.key == key) return &record;
    return nullptr;
}

std::string LocalizationDataTable::FindOfKey(const std::string& key, SystemLanguage language) const {
    // Comes before the search so that a key without a row is reported too.
    if (onLookUp) onLookUp(key);
    const LocalizationData* record = Find(key);
    if (!record) return key;
    const std::string* text = nullptr;
    switch (language) {
        case SystemLanguage::Korean:
            text = &record->kr;
            break;
        case SystemLanguage::English:
            text = &record->en;
            break;
        case SystemLanguage::Japanese:
            text = &record->jp;
            break;
        default:
            break;
    }
    // An empty en gives the key in English even when kr is filled: no other language steps in.
    return text && !text->empty() ? *text : key;
}

}  // namespace ravenmark
