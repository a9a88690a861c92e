#pragma once
// The canonical JSON of the player databases: one object per record with its stored fields in
// declaration order; date-times as {"ticks", "kind"}; dictionaries as arrays of [key, value] in
// stored order; enumeration values as integers.
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "foundation/UserDataBase.h"

namespace ravenmark {

using OrderedJson = nlohmann::ordered_json;

// Bad JSON input; the message names the field.
class JsonInputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

bool IsDatabaseClass(const std::string& name);
OrderedJson DatabaseToJson(const UserDataBase& database);
// Builds the database named `className` from its canonical JSON; throws JsonInputError.
std::unique_ptr<UserDataBase> DatabaseFromJson(const std::string& className, const OrderedJson& json);

// Base64 stream text <-> database, for one of the four classes.
std::unique_ptr<UserDataBase> DecodeDatabase(const std::string& className, const std::string& base64);
std::string EncodeDatabase(const UserDataBase& database);

}  // namespace ravenmark
