// The content checker's look at the definitions' rows of the localization table ("Skill_<asset>_Name",
// "Equipment_7_Description", …): a row that has a text in some languages but not in all of them
// would show that definition in Korean in the others, and a row of a definition that does not
// exist is a typo that no screen would ever read.
#include <regex>
#include <set>

#include "data/content/ContentCheck.h"

namespace ravenmark {
namespace {

template <typename T>
bool HasIdx(const std::vector<FromFile<T>>& records, int idx) {
    for (const auto& entry : records)
        if (entry.record.idx == idx) return true;
    return false;
}

bool DefinitionExists(const Resources& resources, const CheckedContent& c, const std::string& kind,
                      const std::string& id) {
    if (kind == "Skill") return resources.Exists("Skills/" + id);
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return false;
    const int idx = std::stoi(id);
    if (kind == "Character") return HasIdx(c.characters, idx);
    if (kind == "Equipment") return HasIdx(c.equipments, idx);
    if (kind == "Item") return HasIdx(c.items, idx);
    return HasIdx(c.relics, idx);
}

void CheckDefinitionRows(const Resources& resources, const CheckedContent& c, ContentProblems& problems) {
    static const std::regex definitionKey("^(Character|Skill|Equipment|Item|Relic)_(.+)_(Name|Description)$");
    for (const auto& entry : c.localization) {
        const auto& row = entry.record;
        std::smatch parts;
        if (!std::regex_match(row.key, parts, definitionKey)) continue;
        const std::string kind = parts[1], id = parts[2];
        const std::string what = kind + " " + id + "'s " + (parts[3] == "Name" ? "name" : "description");
        if (!DefinitionExists(resources, c, kind, id)) {
            problems.push_back({entry.file, entry.field + ".key",
                                "\"" + row.key + "\": there is no " + kind + " " + id + " in the content"});
            continue;
        }
        const std::pair<const char*, const std::string*> languages[] = {
            {"kr", &row.kr}, {"en", &row.en}, {"jp", &row.jp}};
        std::string filled, missing;
        for (const auto& [language, text] : languages) {
            std::string& list = text->empty() ? missing : filled;
            list += (list.empty() ? "" : ", ") + std::string(language);
        }
        if (!filled.empty() && !missing.empty())
            problems.push_back(
                {entry.file, entry.field + "." + missing.substr(0, 2),
                 what + " (\"" + row.key + "\") is written in " + filled + " but not in " + missing});
    }
}

const bool registered = ContentChecks::Register("definition texts", CheckDefinitionRows);

}  // namespace
}  // namespace ravenmark
