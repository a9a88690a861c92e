#pragma once
// The names and descriptions of the content's definitions (characters, skills, equipment, items,
// relics) in a language. A definition's rows in the localization table are keyed by its stem:
// "Character_3_Name" and "Character_3_Description", "Skill_Fire_Strike_Name" for the skill asset
// Skills/Fire_Strike, "Equipment_7_…", "Item_2_…", "Relic_5_…". The record's own text is the
// Korean one: it is shown in Korean, and in a language whose row is missing or empty.
#include <string>

#include "data/localization/LocalizationDataTable.h"

namespace ravenmark {

enum class DefinitionTextField { Name, Description };

std::string CharacterTextKey(int idx);
std::string SkillTextKey(const std::string& assetName);
std::string EquipmentTextKey(int idx);
std::string ItemTextKey(int idx);
std::string RelicTextKey(int idx);

// "<stem>_Name" or "<stem>_Description".
std::string DefinitionRowKey(const std::string& stem, DefinitionTextField field);

// The text of the definition `stem` in `language`; `recordText` in Korean, when `stem` is empty
// and when the table has no text for it in that language.
std::string DefinitionText(const LocalizationDataTable& table, const std::string& stem,
                           DefinitionTextField field, const std::string& recordText, SystemLanguage language);

}  // namespace ravenmark
