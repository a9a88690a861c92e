/*
 * Builds the localization keys of content records and looks up their texts. A caller makes a stem
 * with one of the key functions and hands it to DefinitionText, which adds the field's suffix,
 * searches the table and otherwise falls back to the record's own text.
 */
#include "data/localization/DefinitionText.h"

namespace ravenmark {

std::string CharacterTextKey(int idx) {
    return "Character_" + std::to_string(idx);
}
std::string SkillTextKey(const std::string& assetName) {
    // An empty asset name gives an empty stem instead of a bare "Skill_"; DefinitionText answers
    // that stem with recordText, without a search.
    return assetName.empty() ? "" : "Skill_" + assetName;
}
std::string EquipmentTextKey(int idx) {
    return "Equipment_" + std::to_string(idx);
}
std::string ItemTextKey(int idx) {
    return "Item_" + std::to_string(idx);
}
std::string RelicTextKey(int idx) {
    return "Relic_" + std::to_string(idx);
}

std::string DefinitionRowKey(const std::string& stem, DefinitionTextField field) {
    return stem + (field == DefinitionTextField::Name ? "_Name" : "_Description");
}

std::string DefinitionText(const LocalizationDataTable& table, const std::string& stem,
                           DefinitionTextField field, const std::string& recordText,
                           SystemLanguage language) {
    if (stem.empty() || language == SystemLanguage::Korean) return recordText;
    const LocalizationDataTable::LocalizationData* row = table.Find(DefinitionRowKey(stem, field));
    if (!row) return recordText;
    // Stays null for a language without a branch below, which then also ends at recordText.
    const std::string* text = nullptr;
    if (language == SystemLanguage::English) text = &row->en;
    if (language == SystemLanguage::Japanese) text = &row->jp;
    return text && !text->empty() ? *text : recordText;
}

}  // namespace ravenmark
