/*
 * Turns the battle mode database into a stored record and back. Both directions walk the same two
 * parallel tables, one of field names and one of member pointers, so one loop serves the four maps
 * and the flag after them is handled apart. Writing stores the enumeration keys as numbers;
 * reading takes them as integers through ReadStoredMap and casts them back.
 */
#include "player/UserBattleModeDatabase.h"
#include "player/storage/StoredDatabases.h"

namespace ravenmark {

using nrbf::Value;
using nrbf::WriteValue;
using B = GraphBuilder;

namespace {

const char* kMapFields[] = {"selectedStageNums", "selectedDeckNums", "selectedRelicDeckNums",
                            "highestStageNums"};

// Entry m here belongs to entry m of kMapFields. The four maps share one type, so a mismatch would
// compile and store one map under another's name.
OrderedMap<BattleModeType, int32_t> UserBattleModeDatabase::*const kMaps[] = {
    &UserBattleModeDatabase::selectedStageNums, &UserBattleModeDatabase::selectedDeckNums,
    &UserBattleModeDatabase::selectedRelicDeckNums, &UserBattleModeDatabase::highestStageNums};

}  // namespace

WriteValue ToStoredGraph(const UserBattleModeDatabase& db, GraphBuilder& builder) {
    const StoredType mode = B::Enum("BattleModeType"), number = B::Int32(),
                     map = B::DictionaryOf(mode, number);
    const auto& layout =
        builder.GameLayout(UserBattleModeDatabase::ClassName, {{kMapFields[0], map},
                                                               {kMapFields[1], map},
                                                               {kMapFields[2], map},
                                                               {kMapFields[3], map},
                                                               {"autoBattleOnly", B::Bool()}});
    // Record gets bare values, so position alone ties them to the layout: maps at 0 to 3, the flag
    // at 4.
    WriteValue members[5];
    std::vector<std::pair<WriteValue, WriteValue>> pairs;
    for (size_t m = 0; m < 4; ++m) {
        // The buffer serves all four maps in turn; without the clear, a later map would also carry
        // the entries of those before it.
        pairs.clear();
        for (const auto& [k, v] : db.*kMaps[m])
            pairs.emplace_back(builder.EnumValue(mode, ToInt(k)), WriteValue::Int32(v));
        members[m] = builder.Dictionary(mode, number, pairs);
    }
    members[4] = WriteValue::Bool(db.autoBattleOnly);
    return builder.Record(layout, members);
}

std::unique_ptr<UserBattleModeDatabase> UserBattleModeDatabaseFromGraph(const GraphView& view,
                                                                        const nrbf::Object& object) {
    auto db = std::make_unique<UserBattleModeDatabase>(UserBattleModeDatabase::Empty{});
    const FieldPath at = UserBattleModeDatabase::ClassName;
    for (size_t m = 0; m < 4; ++m) {
        const FieldPath where = at / kMapFields[m];
        auto map = ReadStoredMap<OrderedMap<int32_t, int32_t>>(
            view, *view.Member(object, kMapFields[m], at), StoredSizes::BattleModeTypes, where,
            [&](const Value& v, const FieldPath& w) { return view.Enum(v, "BattleModeType", w); },
            [&](const Value& v, const FieldPath& w) { return view.Int32(v, w); });
        // ReadStoredMap has already refused repeated key numbers, so Append needs no check of its
        // own.
        for (const auto& [k, v] : map)
            (db.get()->*kMaps[m]).Append(static_cast<BattleModeType>(k), v);
    }
    db->autoBattleOnly = view.Bool(*view.Member(object, "autoBattleOnly", at), at / "autoBattleOnly");
    return db;
}

}  // namespace ravenmark
