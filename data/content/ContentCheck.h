#pragma once
// The content checker: reads every table and definition folder strictly and
// then runs the registered cross checks. Each problem is one
// "file: field: message" line. Other layers add their own folders and checks
// with ContentChecks::Register (by a static registrar in their own file).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/json/RecordFolder.h"
#include "data/localization/LocalizationDataTable.h"
#include "data/stages/StageData.h"
#include "data/tables/CharacterTemplate.h"
#include "data/tables/GameData.h"
#include "data/tables/ItemRecords.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "platform/Resources.h"

namespace ravenmark {

// A record with the file it came from, so cross checks can name it.
template <typename T>
struct FromFile {
    std::string file;
    std::string field;  // where in the file ("[3]" for a table row, empty for a whole-file record)
    T record;
};

// Reads every record of a definition folder strictly (the shared record
// reader in check mode), adding each problem.
template <typename T>
void ReadContentFolder(const Resources& resources, const std::string& folder, std::vector<FromFile<T>>& into,
                       ContentProblems& problems) {
    for (const TextResource& resource : resources.LoadAll(folder))
        into.push_back({resource.file, "", ReadRecordText<T>(resource, ReadMode::Check, problems)});
}

// Everything the checker read, for the cross checks.
struct CheckedContent {
    std::vector<FromFile<LocalizationDataTable::LocalizationData>> localization;
    std::vector<FromFile<ValueDatabaseStaticJson::ValueData>> values;
    std::vector<FromFile<GameData>> characters;
    std::vector<FromFile<RelicData>> relics;
    std::vector<FromFile<EquipmentData>> equipments;
    std::vector<FromFile<ItemData>> items;
    std::map<BattleModeType, std::vector<FromFile<StageData>>> stages;
    std::vector<FromFile<CharacterTemplate>> templates;  // Characters/**
    std::string valuesFile;
    std::string charactersFile;
};

class ContentChecks {
  public:
    using Check = std::function<void(const Resources&, const CheckedContent&, ContentProblems&)>;

    // Adds a check that runs after every table has been read, in registration
    // order; returns true so that it can initialise a static registrar.
    static bool Register(std::string name, Check check);

    // Reads the content under `root` and runs every check.
    static ContentProblems Run(const std::string& root);

    // The characters every new player starts with; they must exist.
    static const std::vector<int>& FirstRunCharacters();

  private:
    static std::vector<std::pair<std::string, Check>>& Checks();
};

}  // namespace ravenmark
