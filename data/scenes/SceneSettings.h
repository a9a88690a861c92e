#pragma once
// Reads a screen's scene settings (a record of `T` at T::kResource). A missing file or a field
// of the wrong kind throws, naming the file and the field, as the tables do.
#include "data/json/RecordFolder.h"

namespace ravenmark {

template <typename T>
T LoadSceneSettings(const Resources& resources) {
    ContentProblems problems;
    T settings = ReadRecordText<T>(resources.LoadText(T::kResource), ReadMode::Game, problems);
    if (!problems.empty()) throw ContentFileError(std::move(problems));
    return settings;
}

}  // namespace ravenmark
