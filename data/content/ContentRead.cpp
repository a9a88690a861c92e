// Reading every table and folder in check mode into CheckedContent.
#include "data/content/ContentRead.h"

#include "data/json/JsonHelper.h"
#include "data/json/RecordFolder.h"
#include "data/scenes/SceneSettingsCheck.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"

namespace ravenmark {

namespace {

// Reads one table file, an array of rows, and appends each row with its position as the field, so
// the third row is reported as "[2]". Row errors go into problems through the check mode of
// FromJson.
template <typename T>
void ReadTable(const Resources& resources, const char* path, std::vector<FromFile<T>>& into,
               std::string& fileOut, ContentProblems& problems) {
    // Named even when missing, so the cross checks' lines about this table say which file it is.
    fileOut = resources.root() + "/" + path + ".json";
    // A missing table is one problem and leaves the rows empty; returning normally lets the other
    // tables still be read and checked.
    if (!resources.Exists(path)) {
        problems.push_back({fileOut, "", "missing table"});
        return;
    }
    TextResource resource = resources.LoadText(path);
    // From here on the name is the one the resource itself reports, the same one its rows carry.
    fileOut = resource.file;
    std::vector<T> rows =
        JsonHelper::FromJson<T>(resource.text, true, resource.file, ReadMode::Check, problems);
    for (size_t i = 0; i < rows.size(); ++i)
        into.push_back({resource.file, "[" + std::to_string(i) + "]", std::move(rows[i])});
}

}  // namespace

void ReadAllContent(const Resources& resources, CheckedContent& content, ContentProblems& problems) {
    // CheckedContent keeps no file name for the localization table, but ReadTable needs somewhere
    // to write it.
    std::string ignored;
    ReadTable(resources, LocalizationDataTable::ResourcePath, content.localization, ignored, problems);
    ReadTable(resources, ValueDatabaseStaticJson::ResourcePath, content.values, content.valuesFile, problems);
    ReadTable(resources, CharacterDatabaseStaticJson::ResourcePath, content.characters,
              content.charactersFile, problems);
    ReadContentFolder(resources, ItemDatabaseResoucesLoad::RelicFolder, content.relics, problems);
    ReadContentFolder(resources, ItemDatabaseResoucesLoad::EquipmentFolder, content.equipments, problems);
    ReadContentFolder(resources, ItemDatabaseResoucesLoad::ItemFolder, content.items, problems);
    // Indexing the map creates the mode's entry even when its folder holds no stage, so the cross
    // checks can meet a mode with an empty list.
    for (const auto& [mode, folder] : BattleStageDatabaseResourcesLoad::StageFolders())
        ReadContentFolder(resources, folder, content.stages[mode], problems);
    ReadContentFolder(resources, "Characters", content.templates, problems);
    CheckSceneSettings(resources, problems);
}

}  // namespace ravenmark
