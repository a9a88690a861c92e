#pragma once
// Each player database to and from its stored record graph: its fields in declaration order under
// their field names, its nested records named "Outer+Inner".
#include <memory>
#include <string>
#include <unordered_set>

#include "player/storage/GraphBuilder.h"
#include "player/storage/GraphView.h"
#include "player/storage/StoredDataError.h"
#include "player/storage/StoredSizes.h"

namespace ravenmark {

class UserInfoDatabase;
class UserCharacterDatabase;
class UserInventoryDatabase;
class UserBattleModeDatabase;

std::shared_ptr<nrbf::WriteObject> ToStoredGraph(const UserInfoDatabase& database, GraphBuilder& builder);
std::shared_ptr<nrbf::WriteObject> ToStoredGraph(const UserCharacterDatabase& database,
                                                 GraphBuilder& builder);
std::shared_ptr<nrbf::WriteObject> ToStoredGraph(const UserInventoryDatabase& database,
                                                 GraphBuilder& builder);
std::shared_ptr<nrbf::WriteObject> ToStoredGraph(const UserBattleModeDatabase& database,
                                                 GraphBuilder& builder);

// Reads the database record `object` (already known to be of that class).
std::unique_ptr<UserInfoDatabase> UserInfoDatabaseFromGraph(const GraphView& view,
                                                            const nrbf::Object& object);
std::unique_ptr<UserCharacterDatabase> UserCharacterDatabaseFromGraph(const GraphView& view,
                                                                      const nrbf::Object& object);
std::unique_ptr<UserInventoryDatabase> UserInventoryDatabaseFromGraph(const GraphView& view,
                                                                      const nrbf::Object& object);
std::unique_ptr<UserBattleModeDatabase> UserBattleModeDatabaseFromGraph(const GraphView& view,
                                                                        const nrbf::Object& object);

// Helpers shared by the four: a map of at most `maxCount` entries, read with its keys checked for
// duplicates.
template <typename Map, typename ReadKey, typename ReadValue>
Map ReadStoredMap(const GraphView& view, const nrbf::Value& value, size_t maxCount, const std::string& where,
                  ReadKey readKey, ReadValue readValue) {
    Map map;
    const auto pairs = view.Dictionary(value, maxCount, where);
    std::unordered_set<decltype(readKey(*pairs[0].first, where))> seen;
    seen.reserve(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        const std::string at = GraphView::Index(where, i);
        auto key = readKey(*pairs[i].first, at + ".key");
        if (!seen.insert(key).second) throw StoredDataError(at + ".key: the same key appears twice");
        map.Append(key, readValue(*pairs[i].second, at + ".value"));
    }
    return map;
}

}  // namespace ravenmark
