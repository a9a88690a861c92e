#pragma once
// The reader of the static tables. Their files are bare JSON arrays; with
// wrapping on, the text is read as if it were {"Items": <text>}, the list of a
// wrapper record, and that list is the result.
#include <string>
#include <vector>

#include "data/json/FieldReader.h"

namespace ravenmark {

template <typename T>
struct Wrapper {
    std::vector<T> Items;

    void ReadFields(FieldReader& r) { r.Read("Items", Items); }
    static constexpr const char* kRecordName = "table";
};

class JsonHelper {
  public:
    // Reads the records, adding problems to `problems`; what could be read is returned.
    template <typename T>
    static std::vector<T> FromJson(const std::string& jsonText, bool lapingListText, const std::string& file,
                                   ReadMode mode, ContentProblems& problems) {
        std::optional<Json> parsed = ParseJsonText(jsonText, file, problems);
        if (!parsed) return {};
        std::vector<T> items;
        if (lapingListText) {
            // The records sit at the top of the file, so their paths read
            // "[3].idx" rather than "Items[3].idx".
            ReadJsonValue(*parsed, items, file, mode, problems);
        } else {
            Wrapper<T> wrapper;
            ReadJsonValue(*parsed, wrapper, file, mode, problems);
            items = std::move(wrapper.Items);
        }
        return items;
    }

    // As above for game loading: any problem throws a ContentFileError naming
    // every file and field, so a broken table never yields half a table.
    template <typename T>
    static std::vector<T> FromJson(const std::string& jsonText, bool lapingListText,
                                   const std::string& file) {
        ContentProblems problems;
        std::vector<T> items = FromJson<T>(jsonText, lapingListText, file, ReadMode::Game, problems);
        if (!problems.empty()) throw ContentFileError(std::move(problems));
        return items;
    }
};

}  // namespace ravenmark
