// The cross checks of the resources the game loads by name: a character whose template is missing
// would drop out of every battle without a word, and a missing colour palette leaves every
// interface colour at white.
#include "data/content/ContentCheck.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"

namespace ravenmark {
namespace {

void CheckCharacterTemplates(const Resources& resources, const CheckedContent& c, ContentProblems& problems) {
    for (const auto& character : c.characters) {
        const std::string path = CharacterDatabaseStaticJson::CharacterObjectPath(character.record);
        if (!resources.Exists(path))
            problems.push_back(
                {character.file, character.field + ".idx",
                 "character " + std::to_string(character.record.idx) + " has no template " + path + ".json"});
    }
}

void CheckColourPalette(const Resources& resources, const CheckedContent&, ContentProblems& problems) {
    if (!resources.Exists(ColorSystem::kColorsResource))
        problems.push_back({resources.root() + "/" + ColorSystem::kColorsResource + ".json", "",
                            "the colour palette is missing (every interface colour would be white)"});
}

const bool registered = ContentChecks::Register("character templates", CheckCharacterTemplates) &&
                        ContentChecks::Register("colour palette", CheckColourPalette);

}  // namespace
}  // namespace ravenmark
