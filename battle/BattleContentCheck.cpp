// The content checker's look at the battle records: every skill asset and
// item behaviour reads, names only known kinds and fields, and every skill a
// character template lists exists.
#include "battle/behaviours/BaseBehaviour.h"
#include "battle/behaviours/BaseBehaviourSequenceData.h"
#include "battle/behaviours/SkillLibrary.h"
#include "battle/effects/BaseEffectData.h"
#include "data/content/ContentCheck.h"

namespace ravenmark {
namespace {

std::vector<std::string> FieldsOfKind(const std::string& type) {
    if (BehaviourRegistry::Instance().Knows(type)) return BehaviourRegistry::Instance().FieldsOf(type);
    if (SequenceRegistry::Instance().Knows(type)) return SequenceRegistry::Instance().FieldsOf(type);
    if (EffectRegistry::Instance().Knows(type)) return EffectRegistry::Instance().FieldsOf(type);
    return {};
}

// The game ignores a key that is no field; the checker names it.
void CheckKeys(const nlohmann::json& json, const std::string& type, const std::string& file,
               const std::string& path, ContentProblems& problems) {
    if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i)
            CheckKeys(json[i], "", file, path + "[" + std::to_string(i) + "]", problems);
        return;
    }
    if (!json.is_object()) return;
    std::string kind = type;
    if (auto it = json.find("$type"); it != json.end() && it->is_string()) kind = it->get<std::string>();
    if (kind.empty()) return;
    const std::vector<std::string> fields = FieldsOfKind(kind);
    for (const auto& [key, value] : json.items()) {
        const std::string at = path.empty() ? key : path + "." + key;
        if (key != "$type" && std::find(fields.begin(), fields.end(), key) == fields.end()) {
            problems.push_back({file, at, "unknown field of " + kind});
        }
        const std::string nestedDefault = key == "subBehaviour"     ? "BaseSkill"
                                          : key == "statEffectData" ? "BaseEffectData"
                                                                    : "";
        CheckKeys(value, nestedDefault, file, at, problems);
    }
}

void CheckBehaviour(const nlohmann::json& json, const std::string& defaultType, const std::string& file,
                    const std::string& path, ContentProblems& problems) {
    try {
        BehaviourRegistry::Instance().Read(json, file, path, defaultType);
        CheckKeys(json, defaultType, file, path, problems);
    } catch (const ContentError& error) {
        problems.push_back({error.file, error.field, error.message});
    }
}

const bool registered = ContentChecks::Register(
    "battle records",
    [](const Resources& resources, const CheckedContent& content, ContentProblems& problems) {
        for (const TextResource& skill : resources.LoadAll("Skills")) {
            const nlohmann::json json = nlohmann::json::parse(skill.text, nullptr, false);
            if (json.is_discarded() || !json.is_object() || !json.contains("skillData")) {
                problems.push_back({skill.file, "skillData", "a skill asset is {\"skillData\": {...}}"});
                continue;
            }
            CheckBehaviour(json["skillData"], "BaseSkill", skill.file, "skillData", problems);
        }
        for (const TextResource& character : resources.LoadAll("Characters")) {
            const nlohmann::json json = nlohmann::json::parse(character.text, nullptr, false);
            if (!json.is_object() || !json.contains("skills") || !json["skills"].is_array()) continue;
            const nlohmann::json& skills = json["skills"];
            for (size_t i = 0; i < skills.size(); ++i) {
                if (!skills[i].is_string() || !resources.Exists("Skills/" + skills[i].get<std::string>())) {
                    problems.push_back({character.file, "skills[" + std::to_string(i) + "]",
                                        "no skill asset Skills/" + skills[i].dump()});
                }
            }
        }
        for (const auto& item : content.items) {
            if (!item.record.itemDataRecord.is_null()) {
                CheckBehaviour(item.record.itemDataRecord, "BaseItem", item.file, "itemData", problems);
            }
        }
    });

}  // namespace
}  // namespace ravenmark
