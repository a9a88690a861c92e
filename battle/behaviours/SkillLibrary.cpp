/*
 * Loads skill assets by name, keeps each parsed one for later requests, and fills new combatants
 * with them. Get answers from its map or passes the file's text through Read; the hook set by
 * InstallCombatantFactory calls Get for each skill name in a character's template.
 */
#include "battle/behaviours/SkillLibrary.h"

#include "battle/BaseCharacter.h"
#include "battle/behaviours/BaseSkill.h"
#include "data/localization/DefinitionText.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "platform/Engine.h"

namespace ravenmark {

SkillLibrary& SkillLibrary::Inst() {
    static SkillLibrary library;
    return library;
}

SkillData SkillLibrary::Read(const std::string& text, const std::string& file) {
    ContentProblems problems;
    SkillData skill;
    ReadJsonText(text, skill, file, ReadMode::Game, problems);
    if (!skill.skillData) throw ContentFileError(std::move(problems));
    LogContentProblems(problems);
    return skill;
}

const SkillData& SkillLibrary::Get(const std::string& name) {
    auto it = skills_.find(name);
    if (it != skills_.end()) return it->second;
    const TextResource resource = Engine::Current().resources().LoadText("Skills/" + name);
    SkillData skill = Read(resource.text, resource.file);
    skill.skillData->textKey = SkillTextKey(name);
    // Reached only after a successful read, so a failed name is tried again next time. Later
    // insertions leave the returned reference valid; Clear does not.
    return skills_.emplace(name, std::move(skill)).first->second;
}

void InstallCombatantFactory() {
    auto& hooks = CharacterDatabaseStaticJson::characterObjectHooks;
    hooks.attach = [](GameObject* object, const GameData& data, const CharacterTemplate& characterTemplate) {
        BaseCharacter* combatant = object->AddComponent<BaseCharacter>();
        combatant->idx = data.idx;
        combatant->MAX_BEHAVIOUR_AMOUNT = characterTemplate.maxBehaviourAmount;
        for (const std::string& name : characterTemplate.skills) {
            try {
                // A failing skill is logged and skipped, and later ones move up: if the second of
                // three fails, the third gets index 1.
                combatant->skills.push_back(SkillLibrary::Inst().Get(name));
            } catch (const std::exception& error) {
                Engine::Current().log().Write(std::string("skill not loaded: ") + error.what());
            }
        }
        // Guarantees at least one skill before the template parts are bound.
        if (combatant->skills.empty()) combatant->skills.push_back(SkillData{std::make_shared<BaseSkill>()});
        combatant->BindTemplateParts();
    };
    hooks.componentOf = [](GameObject* object) -> Component* {
        return object->GetComponent<BaseCharacter>();
    };
}

}  // namespace ravenmark
