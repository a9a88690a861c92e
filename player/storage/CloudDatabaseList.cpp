/*
 * Turns a list of player databases into one Base64 text and back. Encoding adds every database to
 * a single shared graph, wraps them in a list, writes that as a binary document and encodes the
 * bytes; decoding runs the same steps in reverse. Each direction picks the concrete database type
 * for every entry, by dynamic type when encoding and by stored class name when decoding. A new
 * kind of database therefore needs a branch in both GraphOf and DatabaseOf.
 */
#include "player/storage/CloudDatabaseList.h"

#include <stdexcept>

#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "player/storage/Base64.h"
#include "player/storage/StoredDatabases.h"
#include "player/storage/nrbf/NrbfReader.h"
#include "player/storage/nrbf/NrbfWriter.h"

namespace ravenmark {
namespace {

// The list holds the databases registered at start-up, one of each; a second load registers them
// again, so a few more may stand in it.
constexpr size_t kMaxCloudDatabases = 16;

// A null pointer fails every cast too and ends at the throw, where it is named "null". The error
// is a logic_error because the fault lies in the caller's list and not in stored data.
nrbf::WriteValue GraphOf(UserDataBase* database, GraphBuilder& builder) {
    if (auto* info = dynamic_cast<UserInfoDatabase*>(database)) return ToStoredGraph(*info, builder);
    if (auto* roster = dynamic_cast<UserCharacterDatabase*>(database)) return ToStoredGraph(*roster, builder);
    if (auto* inventory = dynamic_cast<UserInventoryDatabase*>(database))
        return ToStoredGraph(*inventory, builder);
    if (auto* modes = dynamic_cast<UserBattleModeDatabase*>(database)) return ToStoredGraph(*modes, builder);
    throw std::logic_error("the cloud list holds a database that has no stored form: " +
                           (database ? database->PreferenceKey() : std::string("null")));
}

// The record's class name selects the reader, so entries may come in any order. The path only
// serves to say where an error occurred.
std::unique_ptr<UserDataBase> DatabaseOf(const GraphView& view, const nrbf::Value& value,
                                         const FieldPath& at) {
    const nrbf::Object& record = view.AnyClass(value, at);
    const std::string& name = record.ClassName();
    if (NamesClass(name, UserInfoDatabase::ClassName)) return UserInfoDatabaseFromGraph(view, record);
    if (NamesClass(name, UserCharacterDatabase::ClassName))
        return UserCharacterDatabaseFromGraph(view, record);
    if (NamesClass(name, UserInventoryDatabase::ClassName))
        return UserInventoryDatabaseFromGraph(view, record);
    if (NamesClass(name, UserBattleModeDatabase::ClassName))
        return UserBattleModeDatabaseFromGraph(view, record);
    throw StoredDataError(at + ": " + name + " is not a player database");
}

}  // namespace

std::string EncodeCloudList(const std::vector<UserDataBase*>& databases) {
    GraphBuilder builder;
    std::vector<nrbf::WriteValue> items;
    for (UserDataBase* database : databases)
        items.push_back(GraphOf(database, builder));
    // The list is declared with the base class as its element type, since its entries are of
    // different concrete classes.
    const nrbf::WriteValue list = builder.List(GraphBuilder::GameClass("UserDataBase"), items);
    return Base64Encode(nrbf::WriteDocument(builder.graph(), list));
}

// The result is all or nothing: an exception from any step leaves the function, and the databases
// read so far are freed. The returned objects belong to the caller and are not installed as the
// loaded instances here. Entries of the same class are all kept, in list order.
std::vector<std::unique_ptr<UserDataBase>> DecodeCloudList(const std::string& base64) {
    const nrbf::Document document = nrbf::ReadDocument(Base64Decode(base64));
    const GraphView view(document);
    const FieldPath at = "cloud list";
    const auto items = view.List(view.RootValue(), kMaxCloudDatabases, at);
    std::vector<std::unique_ptr<UserDataBase>> databases;
    for (size_t i = 0; i < items.size(); ++i)
        databases.push_back(DatabaseOf(view, items[i], at[i]));
    return databases;
}

}  // namespace ravenmark
