// ravenmark-save: reads and writes the stored form of the player databases.
//   ravenmark-save decode CLASS FILE      FILE holds the Base64 text of a CLASS stream; prints its JSON
//   ravenmark-save encode CLASS FILE.json prints the Base64 text of the database in FILE.json
//   ravenmark-save dump PREFS_FILE        prints all four databases of a preference file
// CLASS is one of the four database names, or "cloud" for the cloud save's list.
// Bad input: a message on standard error and exit code 2.
#include <fstream>
#include <iostream>
#include <map>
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

constexpr const char* kDatabaseKeys[] = {"UserInfoDatabase", "UserCharacterDatabase", "UserInventoryDatabase",
                                         "UserBattleModeDatabase"};

// The database whose unreadable copy a key holds ("UserInfoDatabase.unreadable.2"), or "".
std::string UnreadableCopyOf(const std::string& key) {
    for (const char* database : kDatabaseKeys) {
        const std::string prefix = std::string(database) + ".unreadable";
        if (key == prefix || key.starts_with(prefix + ".")) return database;
    }
    return {};
}

// The four databases, each named in the error when it cannot be read, then every copy the game
// set aside as unreadable: decoded when it now reads, else its error beside the stored text.
OrderedJson Dump(const std::string& path) {
    std::map<std::string, std::string> values;
    try {
        values = FilePreferences::Parse(ReadFile(path));
    } catch (const UsageError&) {
        throw;
    } catch (const std::exception& error) {
        throw UsageError(path + ": " + error.what());
    }
    OrderedJson dump = OrderedJson::object();
    for (const char* key : kDatabaseKeys) {
        auto it = values.find(key);
        try {
            dump[key] = it == values.end() ? OrderedJson() : Decode(key, it->second);
        } catch (const std::exception& error) {
            throw UsageError(path + ": " + key + ": " + error.what());
        }
    }
    for (const auto& [key, text] : values) {
        const std::string database = UnreadableCopyOf(key);
        if (database.empty()) continue;
        try {
            dump[key] = Decode(database, text);
        } catch (const std::exception& error) {
            dump[key] = {{"unreadable", error.what()}, {"stored", text}};
        }
    }
    return dump;
}

int Run(int argc, char** argv) {
    const std::string usage =
        "usage: ravenmark-save decode CLASS FILE | encode CLASS FILE.json | dump PREFS_FILE";
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h") {
        std::cout
            << usage << "\n"
            << "  decode CLASS FILE       FILE holds the Base64 text of a CLASS stream; prints its JSON\n"
            << "  encode CLASS FILE.json  prints the Base64 text of the database in FILE.json\n"
            << "  dump PREFS_FILE         prints the four databases of a preference file and every copy\n"
            << "                          the game set aside as unreadable\n"
            << "CLASS: UserInfoDatabase, UserCharacterDatabase, UserInventoryDatabase,\n"
            << "UserBattleModeDatabase or cloud. Bad input: a message and exit status 2.\n";
    } else if (command == "decode" && argc == 4) {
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
