// ravenmark-save: reads and writes the stored form of the player databases.
//   ravenmark-save decode CLASS FILE      FILE holds the Base64 text of a CLASS stream; prints its JSON
//   ravenmark-save encode CLASS FILE.json prints the Base64 text of the database in FILE.json
//   ravenmark-save dump PREFS_FILE        prints all four databases of a preference file
// CLASS is one of the four database names, or "cloud" for the cloud save's list.
// Bad input: a message on standard error and exit code 2.
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Preferences.h"
#include "player/storage/CloudDatabaseList.h"
#include "player/storage/StoredDataError.h"
#include "tools/ravenmark-save/CanonicalJson.h"

namespace ravenmark {
namespace {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError(path + ": cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void CheckClass(const std::string& className) {
    if (className != "cloud" && !IsDatabaseClass(className))
        throw UsageError("unknown class \"" + className +
                         "\" (UserInfoDatabase, UserCharacterDatabase, UserInventoryDatabase, "
                         "UserBattleModeDatabase or cloud)");
}

std::string Print(const OrderedJson& json) {
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

OrderedJson Decode(const std::string& className, const std::string& text) {
    if (className != "cloud") return DatabaseToJson(*DecodeDatabase(className, text));
    OrderedJson list = OrderedJson::array();
    for (const auto& database : DecodeCloudList(text)) {
        OrderedJson entry = {{"$type", database->PreferenceKey()}};
        const OrderedJson fields = DatabaseToJson(*database);
        for (const auto& [field, value] : fields.items())
            entry[field] = value;
        list.push_back(entry);
    }
    return list;
}

std::string Encode(const std::string& className, const std::string& path) {
    const auto json = OrderedJson::parse(ReadFile(path), nullptr, false);
    if (json.is_discarded()) throw JsonInputError(path + ": not valid JSON");
    if (className != "cloud") return EncodeDatabase(*DatabaseFromJson(className, json));
    if (!json.is_array()) throw JsonInputError(path + ": the cloud list must be an array");
    std::vector<std::unique_ptr<UserDataBase>> owned;
    std::vector<UserDataBase*> list;
    for (size_t i = 0; i < json.size(); ++i) {
        const auto& entry = json[i];
        const std::string at = "[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string())
            throw JsonInputError(at + ".$type: missing");
        owned.push_back(DatabaseFromJson(entry["$type"].get<std::string>(), entry));
        list.push_back(owned.back().get());
    }
    return EncodeCloudList(list);
}

OrderedJson Dump(const std::string& path) {
    const auto values = FilePreferences::Parse(ReadFile(path));
    OrderedJson dump = OrderedJson::object();
    for (const char* key :
         {"UserInfoDatabase", "UserCharacterDatabase", "UserInventoryDatabase", "UserBattleModeDatabase"}) {
        auto it = values.find(key);
        dump[key] = it == values.end() ? OrderedJson() : Decode(key, it->second);
    }
    return dump;
}

int Run(int argc, char** argv) {
    const std::string usage =
        "usage: ravenmark-save decode CLASS FILE | encode CLASS FILE.json | dump PREFS_FILE";
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "decode" && argc == 4) {
        CheckClass(argv[2]);
        std::cout << Print(Decode(argv[2], ReadFile(argv[3]))) << "\n";
    } else if (command == "encode" && argc == 4) {
        CheckClass(argv[2]);
        std::cout << Encode(argv[2], argv[3]) << "\n";
    } else if (command == "dump" && argc == 3) {
        std::cout << Print(Dump(argv[2])) << "\n";
    } else {
        throw UsageError(usage);
    }
    return 0;
}

}  // namespace
}  // namespace ravenmark

int main(int argc, char** argv) {
    try {
        return ravenmark::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "ravenmark-save: " << error.what() << "\n";
        return 2;
    }
}
