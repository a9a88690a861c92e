#include "player/UserInfoDatabase.h"
#include "player/storage/StoredDatabases.h"

namespace ravenmark {

using nrbf::Value;
using nrbf::WriteValue;
using B = GraphBuilder;

namespace {

const char* kMissionInfo = "UserInfoDatabase+MissionInfo";

template <typename Enum>
std::vector<std::pair<WriteValue, WriteValue>> EnumToInt64Pairs(const OrderedMap<Enum, int64_t>& map,
                                                                const StoredType& key) {
    std::vector<std::pair<WriteValue, WriteValue>> pairs;
    for (const auto& [k, v] : map)
        pairs.emplace_back(B::EnumValue(key, ToInt(k)), WriteValue::Int64(v));
    return pairs;
}

}  // namespace

std::shared_ptr<nrbf::WriteObject> ToStoredGraph(const UserInfoDatabase& db, GraphBuilder& builder) {
    const StoredType money = B::Enum("MoneyType"), scroll = B::Enum("LootScrollType"),
                     mission = B::Enum("MissionType"), info = B::GameClass(kMissionInfo);
    auto root = builder.NewGameObject(UserInfoDatabase::ClassName);
    B::Add(*root, "firstStartTime", B::DateTimeType(), B::Date(db.firstStartTime));
    B::Add(*root, "moneyList", B::DictionaryOf(money, B::Int64()),
           builder.Dictionary(money, B::Int64(), EnumToInt64Pairs(db.moneyList, money)));
    B::Add(*root, "scrollList", B::DictionaryOf(scroll, B::Int64()),
           builder.Dictionary(scroll, B::Int64(), EnumToInt64Pairs(db.scrollList, scroll)));
    B::Add(*root, "manualAutoBattle", B::Bool(), WriteValue::Bool(db.manualAutoBattle));
    B::Add(*root, "autoBattle", B::Bool(), WriteValue::Bool(db.autoBattle));
    B::Add(*root, "speedx2", B::Bool(), WriteValue::Bool(db.speedx2));
    B::Add(*root, "soundBgmOn", B::Bool(), WriteValue::Bool(db.soundBgmOn));
    B::Add(*root, "soundEffectOn", B::Bool(), WriteValue::Bool(db.soundEffectOn));
    B::Add(*root, "displayMaintainEffectOn", B::Bool(), WriteValue::Bool(db.displayMaintainEffectOn));
    B::Add(*root, "frame60", B::Bool(), WriteValue::Bool(db.frame60));
    const StoredType language = B::Enum("SystemLanguage");
    B::Add(*root, "language", language, B::EnumValue(language, ToInt(db.language)));
    B::Add(*root, "autoSave", B::Bool(), WriteValue::Bool(db.autoSave));
    B::Add(*root, "cloudLoadCoolTime", B::DateTimeType(), B::Date(db.cloudLoadCoolTime));
    std::vector<WriteValue> bought;
    for (const NullableString& idx : db.purchasedShopItem)
        bought.push_back(idx.IsNull() ? WriteValue::Null() : WriteValue::Text(idx));
    B::Add(*root, "purchasedShopItem", B::ListOf(B::String()), builder.List(B::String(), std::move(bought)));
    std::vector<std::pair<WriteValue, WriteValue>> missions;
    for (const auto& [type, list] : db.missionList) {
        std::vector<WriteValue> entries;
        for (const auto& entry : list) {
            auto record = builder.NewGameObject(kMissionInfo);
            B::Add(*record, "idx", B::Int32(), WriteValue::Int32(entry.idx));
            B::Add(*record, "allow", B::Bool(), WriteValue::Bool(entry.allow));
            B::Add(*record, "rewarded", B::Bool(), WriteValue::Bool(entry.rewarded));
            entries.push_back(WriteValue::Ref(std::move(record)));
        }
        missions.emplace_back(B::EnumValue(mission, ToInt(type)), builder.List(info, std::move(entries)));
    }
    B::Add(*root, "missionList", B::DictionaryOf(mission, B::ListOf(info)),
           builder.Dictionary(mission, B::ListOf(info), std::move(missions)));
    return root;
}

std::unique_ptr<UserInfoDatabase> UserInfoDatabaseFromGraph(const GraphView& view,
                                                            const nrbf::Object& object) {
    auto db = std::make_unique<UserInfoDatabase>(UserInfoDatabase::Empty{});
    const std::string at = UserInfoDatabase::ClassName;
    auto field = [&](const char* name) -> const Value& { return *view.Member(object, name, at); };
    auto path = [&](const char* name) { return at + "." + name; };
    auto enumKey = [&](const char* enumName) {
        return [&view, enumName](const Value& v, const std::string& where) {
            return view.Enum(v, enumName, where);
        };
    };
    auto int64Value = [&](const Value& v, const std::string& where) { return view.Int64(v, where); };

    db->firstStartTime = view.Date(field("firstStartTime"), path("firstStartTime"));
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
    const auto bought =
        view.List(field("purchasedShopItem"), StoredSizes::GrownList, path("purchasedShopItem"));
    for (size_t i = 0; i < bought.size(); ++i)
        db->purchasedShopItem.push_back(
            view.NullableText(bought[i], GraphView::Index(path("purchasedShopItem"), i)));
    auto missions = ReadStoredMap<OrderedMap<int32_t, std::list<UserInfoDatabase::MissionInfo>>>(
        view, field("missionList"), StoredSizes::MissionTypes, path("missionList"), enumKey("MissionType"),
        [&](const Value& v, const std::string& where) {
            std::list<UserInfoDatabase::MissionInfo> list;
            const auto entries = view.List(v, StoredSizes::GrownList, where);
            for (size_t i = 0; i < entries.size(); ++i) {
                const std::string entryAt = GraphView::Index(where, i);
                const nrbf::Object& record = view.Class(entries[i], kMissionInfo, entryAt);
                list.push_back({view.Int32(*view.Member(record, "idx", entryAt), entryAt + ".idx"),
                                view.Bool(*view.Member(record, "allow", entryAt), entryAt + ".allow"),
                                view.Bool(*view.Member(record, "rewarded", entryAt), entryAt + ".rewarded")});
            }
            return list;
        });
    for (auto& [k, v] : missions)
        db->missionList.Append(static_cast<MissionType>(k), std::move(v));
    return db;
}

}  // namespace ravenmark
