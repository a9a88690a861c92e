#pragma once
// The reader of the static tables. Their files are bare JSON arrays; with
// wrapping on, the text is read as if it were {"Items": <text>}, the list of a
// wrapper record, and that list is the result.
#include <string>
#include <vector>

#include "data/json/Schema.h"

namespace ravenmark {

template <typename T>
struct Wrapper {
    std::vector<T> Items;
};

class JsonHelper {
  public:
    // Reads the records, reporting problems to `context`; what could be read is returned.
    template <typename T>
    static std::vector<T> FromJson(const std::string& jsonText, bool lapingListText,
                                   const ReadContext& context) {
        Wrapper<T> wrapper;
        std::optional<Json> parsed = ParseJsonText(jsonText, context);
        if (!parsed) return {};
        // Wrapping the parsed value rather than the text keeps line and column
        // numbers of malformed text true to the file.
        Json wrapped = lapingListText ? Json{{"Items", std::move(*parsed)}} : std::move(*parsed);
        if (!wrapped.is_object()) {
            context.ReportHere("expected an object, found " + JsonKindName(wrapped));
            return {};
        }
        for (const auto& [key, value] : wrapped.items()) {
            // With wrapping on the records sit at the top of the file, so their
            // paths read "[3].idx" rather than "Items[3].idx".
            ReadContext at = lapingListText ? context : context.At(key);
            if (key == "Items")
                ReadValue(value, wrapper.Items, at);
            else if (context.strict())
                context.Report(key, "unknown key");
        }
        return std::move(wrapper.Items);
    }

    // As above for game loading: any problem throws a ContentFileError naming the
    // file and field, so a broken table never yields half a table.
    template <typename T>
    static std::vector<T> FromJson(const std::string& jsonText, bool lapingListText,
                                   const std::string& file) {
        ContentProblems problems;
        std::vector<T> items =
            FromJson<T>(jsonText, lapingListText, ReadContext(file, ReadMode::Game, problems));
        if (!problems.empty()) throw ContentFileError(std::move(problems));
        return items;
    }
};

}  // namespace ravenmark
