// The content checker's look at the battle records: every skill asset and
// visual template reads strictly (the shared record reader in check mode, so
// every unknown kind or field and every bad value is named with its path),
// and every skill a character template lists exists. Items' behaviours are
// read with the item definitions; an item whose behaviour has no step, which would do nothing
// when used in a battle, is named. Also the two kinds of battle file for the
// generated JSON Schemas.
#include "battle/VisualTemplate.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "battle/behaviours/SkillData.h"
#include "data/content/ContentCheck.h"
#include "data/json/Schema.h"

namespace ravenmark {
namespace {

const bool registered = ContentChecks::Register(
    "battle records",
    [](const Resources& resources, const CheckedContent& content, ContentProblems& problems) {
        std::vector<FromFile<SkillData>> skills;
        ReadContentFolder(resources, "Skills", skills, problems);
        std::vector<FromFile<VisualTemplate>> visuals;
        ReadContentFolder(resources, VisualTemplate::kMaintainFolder, visuals, problems);
        ReadContentFolder(resources, VisualTemplate::kDisplayFolder, visuals, problems);
        for (const auto& characterTemplate : content.templates) {
            const std::vector<std::string>& names = characterTemplate.record.skills;
            for (size_t i = 0; i < names.size(); ++i) {
                if (!resources.Exists("Skills/" + names[i])) {
                    problems.push_back({characterTemplate.file, "skills[" + std::to_string(i) + "]",
                                        "no skill asset Skills/\"" + names[i] + "\""});
                }
            }
        }
        for (const auto& item : content.items) {
            const BaseBehaviour* behaviour = item.record.itemData.get();
            if (behaviour && behaviour->behaviourSequenceDatas.empty())
                problems.push_back({item.file, item.field + "itemData.behaviourSequenceDatas",
                                    "the item has no step: using it in a battle would do nothing"});
        }
    });

const bool schemas =
    ContentSchemas::Register({"skill",
                              "A skill asset: one behaviour, its steps and status effects",
                              {"Skills/**/*.json"},
                              ContentSchemas::Record<SkillData>}) &&
    ContentSchemas::Register({"visual-template",
                              "A visual template: a kept visual of a status effect or a step's visual",
                              {std::string(VisualTemplate::kMaintainFolder) + "/**/*.json",
                               std::string(VisualTemplate::kDisplayFolder) + "/**/*.json"},
                              ContentSchemas::Record<VisualTemplate>});

}  // namespace
}  // namespace ravenmark
