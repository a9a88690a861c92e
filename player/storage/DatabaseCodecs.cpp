/*
 * Turns a player database into Base64 text and back. Encoding collects the database in a graph,
 * writes it as a byte stream and encodes the bytes. Decoding reverses those steps and checks the
 * root's class name before the database's own fields are read.
 */
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "player/storage/Base64.h"
#include "player/storage/DatabaseCodec.h"
#include "player/storage/StoredDatabases.h"
#include "player/storage/nrbf/NrbfReader.h"
#include "player/storage/nrbf/NrbfWriter.h"

namespace ravenmark {
namespace {

// The last parameter is only a tag: its pointer type picks the overload, since C++ cannot overload
// on the return type alone.
std::unique_ptr<UserInfoDatabase> FromGraph(const GraphView& view, const nrbf::Object& o, UserInfoDatabase*) {
    return UserInfoDatabaseFromGraph(view, o);
}
std::unique_ptr<UserCharacterDatabase> FromGraph(const GraphView& view, const nrbf::Object& o,
                                                 UserCharacterDatabase*) {
    return UserCharacterDatabaseFromGraph(view, o);
}
std::unique_ptr<UserInventoryDatabase> FromGraph(const GraphView& view, const nrbf::Object& o,
                                                 UserInventoryDatabase*) {
    return UserInventoryDatabaseFromGraph(view, o);
}
std::unique_ptr<UserBattleModeDatabase> FromGraph(const GraphView& view, const nrbf::Object& o,
                                                  UserBattleModeDatabase*) {
    return UserBattleModeDatabaseFromGraph(view, o);
}

}  // namespace

template <typename T>
std::string DatabaseCodec<T>::Encode(const T& database) {
    // The builder has to live until WriteDocument returns, because the graph that root belongs to
    // is inside it.
    GraphBuilder builder;
    const nrbf::WriteValue root = ToStoredGraph(database, builder);
    return Base64Encode(nrbf::WriteDocument(builder.graph(), root));
}

template <typename T>
std::unique_ptr<T> DatabaseCodec<T>::Decode(const std::string& base64) {
    const nrbf::Document document = nrbf::ReadDocument(Base64Decode(base64));
    const GraphView view(document);
    const nrbf::Object& root = view.Class(view.RootValue(), T::ClassName, "root");
    return FromGraph(view, root, static_cast<T*>(nullptr));
}

// The template bodies stand in this source file, so other sources can link only against the types
// instantiated here. A further database needs a FromGraph overload and a line here.
template struct DatabaseCodec<UserInfoDatabase>;
template struct DatabaseCodec<UserCharacterDatabase>;
template struct DatabaseCodec<UserInventoryDatabase>;
template struct DatabaseCodec<UserBattleModeDatabase>;

}  // namespace ravenmark
