#pragma once
// Each player database to and from its stored record graph: its fields in declaration order under
// their field names, its nested records named "Outer+Inner".
#include <algorithm>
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

// The database's record in the builder's graph. Its texts are views into the database, which must
// outlive the writing.
nrbf::WriteValue ToStoredGraph(const UserInfoDatabase& database, GraphBuilder& builder);
nrbf::WriteValue ToStoredGraph(const UserCharacterDatabase& database, GraphBuilder& builder);
nrbf::WriteValue ToStoredGraph(const UserInventoryDatabase& database, GraphBuilder& builder);
nrbf::WriteValue ToStoredGraph(const UserBattleModeDatabase& database, GraphBuilder& builder);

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
Map ReadStoredMap(const GraphView& view, const nrbf::Value& value, size_t maxCount, const FieldPath& where,
                  ReadKey readKey, ReadValue readValue) {
    Map map;
    const auto pairs = view.Dictionary(value, maxCount, where);
    // Keys seen so far: a few are compared in turn, more are hashed, so the check stays linear.
    using Key = decltype(readKey(*pairs[0].first, where));
    constexpr size_t kFewKeys = 8;
    std::unordered_set<Key> seen;
    if (pairs.size() > kFewKeys) seen.reserve(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        const FieldPath at = where[i];
        Key key = readKey(*pairs[i].first, at / "key");
        const bool again =
            pairs.size() > kFewKeys
                ? !seen.insert(key).second
                : std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.first == key; });
        if (again) throw StoredDataError(at + ".key: the same key appears twice");
        map.Append(key, readValue(*pairs[i].second, at / "value"));
    }
    return map;
}

}  // namespace ravenmark
