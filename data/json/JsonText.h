#pragma once
// Turning text into a JSON value, with a line and column for malformed text.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/json/ReadContext.h"

namespace ravenmark {

using Json = nlohmann::json;

// The parsed value, or none after reporting "malformed JSON at line L, column C: why".
std::optional<Json> ParseJsonText(const std::string& text, const ReadContext& context);

// The name of a JSON value's kind for messages ("a number", "a text", ...).
std::string JsonKindName(const Json& value);

}  // namespace ravenmark
