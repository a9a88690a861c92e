/*
 * Converts the player's settings, currencies, scrolls, purchases and missions to one stored record
 * and back. Writing declares the layouts first, builds the purchase and mission collections, and
 * then hands all the values to a single Record call in layout order. Reading looks fields up by
 * name instead, so it doesn't lean on that order. Enumeration-keyed maps are read with integer
 * keys and then copied into the typed maps of the database, while the nested mission lists are
 * moved.
 */
#include "player/UserInfoDatabase.h"
#include "player/storage/StoredDatabases.h"

namespace ravenmark {

using nrbf::Value;
using nrbf::WriteValue;
using B = GraphBuilder;

namespace {

const char* kMissionInfo = "UserInfoDatabase+MissionInfo";

// Serves both the money and the scroll map, which differ only in their key enumeration. The key
// and value types passed in must be the ones the layout declares for the field, or the dictionary
// would not agree with its own declaration. Entries go out in the order the map yields them.
template <typename Enum>
WriteValue EnumToInt64Map(GraphBuilder& builder, const OrderedMap<Enum, int64_t>& map, const StoredType& key,
                          const StoredType& value) {
    std::vector<std::pair<WriteValue, WriteValue>> pairs;
    pairs.reserve(map.size());
    for (const auto& [k, v] : map)
        pairs.emplace_back(builder.EnumValue(key, ToInt(k)), WriteValue::Int64(v));
    return builder.Dictionary(key, value, pairs);
}

}  // namespace

WriteValue ToStoredGraph(const UserInfoDatabase& db, GraphBuilder& builder) {
    // Each type is made once and used both in the layouts and in building the collections, which
    // keeps the declared and the written types the same.
    const StoredType money = B::Enum("MoneyType"), scroll = B::Enum("LootScrollType"),
                     mission = B::Enum("MissionType"), info = B::GameClass(kMissionInfo),
                     language = B::Enum("SystemLanguage"), flag = B::Bool(), date = B::DateTimeType(),
                     count = B::Int64(), text = B::String(), missions = B::ListOf(info);
    const auto& missionLayout =
        builder.GameLayout(kMissionInfo, {{"idx", B::Int32()}, {"allow", flag}, {"rewarded", flag}});
    // Fifteen fields, in the order in which the Record call at the end lists their values. A field
    // added here needs its value at the same position there.
    const auto& layout = builder.GameLayout(UserInfoDatabase::ClassName,
                                            {{"firstStartTime", date},
                                             {"moneyList", B::DictionaryOf(money, count)},
                                             {"scrollList", B::DictionaryOf(scroll, count)},
                                             {"manualAutoBattle", flag},
                                             {"autoBattle", flag},
                                             {"speedx2", flag},
                                             {"soundBgmOn", flag},
                                             {"soundEffectOn", flag},
                                             {"displayMaintainEffectOn", flag},
                                             {"frame60", flag},
                                             {"language", language},
                                             {"autoSave", flag},
                                             {"cloudLoadCoolTime", date},
                                             {"purchasedShopItem", B::ListOf(text)},
                                             {"missionList", B::DictionaryOf(mission, missions)}});
    std::vector<WriteValue> bought;
    bought.reserve(db.purchasedShopItem.size());
    // Null purchases stay in the list as null elements, so the count and order survive a round
    // trip and a null does not turn into an empty text.
    for (const NullableString& idx : db.purchasedShopItem)
        bought.push_back(idx.IsNull() ? WriteValue::Null() : WriteValue::Text(idx));
    std::vector<std::pair<WriteValue, WriteValue>> missionPairs;
    std::vector<WriteValue> entries;
    for (const auto& [type, list] : db.missionList) {
        // The buffer is reused for each mission type, so it must be emptied first or one type's
        // missions would be repeated under the next. A type without missions still gets its pair,
        // with an empty list.
        entries.clear();
        for (const auto& entry : list)
            entries.push_back(
                builder.Record(missionLayout, {WriteValue::Int32(entry.idx), WriteValue::Bool(entry.allow),
                                               WriteValue::Bool(entry.rewarded)}));
        missionPairs.emplace_back(builder.EnumValue(mission, ToInt(type)), builder.List(info, entries));
    }
    // Seven flags stand in a row here, from manualAutoBattle to frame60. Swapping two of them
    // would compile and exchange the player's settings without any error, so check this list
    // against the layout when changing either.
    return builder.Record(
        layout,
        {B::Date(db.firstStartTime), EnumToInt64Map(builder, db.moneyList, money, count),
         EnumToInt64Map(builder, db.scrollList, scroll, count), WriteValue::Bool(db.manualAutoBattle),
         WriteValue::Bool(db.autoBattle), WriteValue::Bool(db.speedx2), WriteValue::Bool(db.soundBgmOn),
         WriteValue::Bool(db.soundEffectOn), WriteValue::Bool(db.displayMaintainEffectOn),
         WriteValue::Bool(db.frame60), builder.EnumValue(language, ToInt(db.language)),
         WriteValue::Bool(db.autoSave), B::Date(db.cloudLoadCoolTime), builder.List(text, bought),
         builder.Dictionary(mission, missions, missionPairs)});
}

std::unique_ptr<UserInfoDatabase> UserInfoDatabaseFromGraph(const GraphView& view,
                                                            const nrbf::Object& object) {
    // The collections below are appended to, not assigned, so whatever this constructor put in
    // them would stay in front of the stored entries.
    auto db = std::make_unique<UserInfoDatabase>(UserInfoDatabase::Empty{});
    const FieldPath at = UserInfoDatabase::ClassName;
    // This and path take the same name at each use: one finds the value, the other says where it
    // was if reading it fails.
    auto field = [&](const char* name) -> const Value& { return *view.Member(object, name, at); };
    auto path = [&](const char* name) { return at / name; };
    // Makes a key reader for one enumeration. The inner lambda outlives this call, so it copies
    // the enumName pointer; holding the parameter by reference would leave it dangling. It holds
    // view by reference, which lasts as long as the whole function.
    auto enumKey = [&](const char* enumName) {
        return [&view, enumName](const Value& v, const FieldPath& where) {
            return view.Enum(v, enumName, where);
        };
    };
    auto int64Value = [&](const Value& v, const FieldPath& where) { return view.Int64(v, where); };

    db->firstStartTime = view.Date(field("firstStartTime"), path("firstStartTime"));
    // Integer keys let one key reader fit every enumeration; the cast to MoneyType comes only
    // after the duplicate check has passed.
    auto money =
        ReadStoredMap<OrderedMap<int32_t, int64_t>>(view, field("moneyList"), StoredSizes::MoneyTypes,
                                                    path("moneyList"), enumKey("MoneyType"), int64Value);
    for (const auto& [k, v] : money)
        db->moneyList.Append(static_cast<MoneyType>(k), v);
    auto scrolls = ReadStoredMap<OrderedMap<int32_t, int64_t>>(
        view, field("scrollList"), StoredSizes::LootScrollTypes, path("scrollList"),
        enumKey("LootScrollType"), int64Value);
    for (const auto& [k, v] : scrolls)
        db->scrollList.Append(static_cast<LootScrollType>(k), v);
    db->manualAutoBattle = view.Bool(field("manualAutoBattle"), path("manualAutoBattle"));
    db->autoBattle = view.Bool(field("autoBattle"), path("autoBattle"));
    db->speedx2 = view.Bool(field("speedx2"), path("speedx2"));
    db->soundBgmOn = view.Bool(field("soundBgmOn"), path("soundBgmOn"));
    db->soundEffectOn = view.Bool(field("soundEffectOn"), path("soundEffectOn"));
    db->displayMaintainEffectOn =
        view.Bool(field("displayMaintainEffectOn"), path("displayMaintainEffectOn"));
    db->frame60 = view.Bool(field("frame60"), path("frame60"));
    db->language =
        static_cast<SystemLanguage>(view.Enum(field("language"), "SystemLanguage", path("language")));
    db->autoSave = view.Bool(field("autoSave"), path("autoSave"));
    db->cloudLoadCoolTime = view.Date(field("cloudLoadCoolTime"), path("cloudLoadCoolTime"));
    const FieldPath boughtAt = path("purchasedShopItem");
    const auto bought = view.List(field("purchasedShopItem"), StoredSizes::GrownList, boughtAt);
    // NullableText rather than String, to match the nulls that writing puts in this list.
    for (size_t i = 0; i < bought.size(); ++i)
        db->purchasedShopItem.push_back(view.NullableText(bought[i], boughtAt[i]));
    // The value reader runs once per mission type, after that type's key has been checked. The
    // limits multiply: 4 types of up to 100,000 missions would allow 400,000 entries, so the
    // per-list limit alone does not bound this field.
    auto missions = ReadStoredMap<OrderedMap<int32_t, std::list<UserInfoDatabase::MissionInfo>>>(
        view, field("missionList"), StoredSizes::MissionTypes, path("missionList"), enumKey("MissionType"),
        [&](const Value& v, const FieldPath& where) {
            std::list<UserInfoDatabase::MissionInfo> list;
            const auto entries = view.List(v, StoredSizes::GrownList, where);
            for (size_t i = 0; i < entries.size(); ++i) {
                const FieldPath entryAt = where[i];
                const nrbf::Object& record = view.Class(entries[i], kMissionInfo, entryAt);
                // Braced values are evaluated left to right, so a failure in idx surfaces before
                // allow or rewarded is looked at.
                list.push_back({view.Int32(*view.Member(record, "idx", entryAt), entryAt / "idx"),
                                view.Bool(*view.Member(record, "allow", entryAt), entryAt / "allow"),
                                view.Bool(*view.Member(record, "rewarded", entryAt), entryAt / "rewarded")});
            }
            return list;
        });
    // Not const, so that std::move can give the list away; through a const reference it could only
    // be copied. The temporary map is not used again.
    for (auto& [k, v] : missions)
        db->missionList.Append(static_cast<MissionType>(k), std::move(v));
    return db;
}

}  // namespace ravenmark
