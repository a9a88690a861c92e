/*
 * Parses content text into a JSON value and turns a parse failure into a problem a person can act
 * on. When nlohmann throws, the exception's byte offset becomes a line and column, the reason is
 * cut out of its message, and the two are joined in one problem entry while the caller gets an
 * empty optional.
 */
#include "data/json/FieldReader.h"

namespace ravenmark {

namespace {

struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

// `byte` is the 1-based offset nlohmann reports: the character it stopped at.
TextPosition PositionOf(const std::string& text, size_t byte) {
    TextPosition position;
    size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 2: why";
// only the reason after the last ": " is kept.
std::string ReasonOf(const std::string& what) {
    size_t colon = what.rfind(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::optional<Json> ParseJsonText(const std::string& text, const std::string& file,
                                  ContentProblems& problems) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        TextPosition at = PositionOf(text, error.byte);
        problems.push_back({file, "",
                            "malformed JSON at line " + std::to_string(at.line) + ", column " +
                                std::to_string(at.column) + ": " + ReasonOf(error.what())});
        return std::nullopt;
    }
}

std::string JsonKindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a true/false value";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        // nlohmann's binary and discarded types end up here.
        default:
            return "an unreadable value";
    }
}

}  // namespace ravenmark
