#include "player/UserBattleModeDatabase.h"
#include "player/storage/StoredDatabases.h"

namespace ravenmark {

using nrbf::Value;
using nrbf::WriteValue;
using B = GraphBuilder;

namespace {

const char* kMapFields[] = {"selectedStageNums", "selectedDeckNums", "selectedRelicDeckNums",
                            "highestStageNums"};

OrderedMap<BattleModeType, int32_t> UserBattleModeDatabase::*const kMaps[] = {
    &UserBattleModeDatabase::selectedStageNums, &UserBattleModeDatabase::selectedDeckNums,
    &UserBattleModeDatabase::selectedRelicDeckNums, &UserBattleModeDatabase::highestStageNums};

}  // namespace

std::shared_ptr<nrbf::WriteObject> ToStoredGraph(const UserBattleModeDatabase& db, GraphBuilder& builder) {
    const StoredType mode = B::Enum("BattleModeType");
    auto root = builder.NewGameObject(UserBattleModeDatabase::ClassName);
    for (size_t m = 0; m < 4; ++m) {
        std::vector<std::pair<WriteValue, WriteValue>> pairs;
        for (const auto& [k, v] : db.*kMaps[m])
            pairs.emplace_back(B::EnumValue(mode, ToInt(k)), WriteValue::Int32(v));
        B::Add(*root, kMapFields[m], B::DictionaryOf(mode, B::Int32()),
               builder.Dictionary(mode, B::Int32(), std::move(pairs)));
    }
    B::Add(*root, "autoBattleOnly", B::Bool(), WriteValue::Bool(db.autoBattleOnly));
    return root;
}

std::unique_ptr<UserBattleModeDatabase> UserBattleModeDatabaseFromGraph(const GraphView& view,
                                                                        const nrbf::Object& object) {
    auto db = std::make_unique<UserBattleModeDatabase>(UserBattleModeDatabase::Empty{});
    const std::string at = UserBattleModeDatabase::ClassName;
    for (size_t m = 0; m < 4; ++m) {
        const std::string where = at + "." + kMapFields[m];
        auto map = ReadStoredMap<OrderedMap<int32_t, int32_t>>(
            view, *view.Member(object, kMapFields[m], at), StoredSizes::BattleModeTypes, where,
            [&](const Value& v, const std::string& w) { return view.Enum(v, "BattleModeType", w); },
            [&](const Value& v, const std::string& w) { return view.Int32(v, w); });
        for (const auto& [k, v] : map)
            (db.get()->*kMaps[m]).Append(static_cast<BattleModeType>(k), v);
    }
    db->autoBattleOnly = view.Bool(*view.Member(object, "autoBattleOnly", at), at + ".autoBattleOnly");
    return db;
}

}  // namespace ravenmark
