#pragma once
// Definition folders: one record per file, every file under the folder, in
// path order.
#include <vector>

#include "data/json/FieldReader.h"
#include "platform/Resources.h"

namespace ravenmark {

template <typename T>
T ReadRecordText(const TextResource& resource, ReadMode mode, ContentProblems& problems) {
    T record;
    ReadJsonText(resource.text, record, resource.file, mode, problems);
    return record;
}

// Reads every record of the folder; any problem throws a ContentFileError
// listing them all, so a table is never half loaded.
template <typename T>
std::vector<T> LoadRecordFolder(const Resources& resources, const std::string& folder) {
    ContentProblems problems;
    std::vector<T> records;
    for (const TextResource& resource : resources.LoadAll(folder))
        records.push_back(ReadRecordText<T>(resource, ReadMode::Game, problems));
    if (!problems.empty()) throw ContentFileError(std::move(problems));
    return records;
}

}  // namespace ravenmark
