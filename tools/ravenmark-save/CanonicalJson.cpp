/*
 * Converts the four player databases between their C++ objects, canonical JSON and Base64 text.
 * DatabaseToJson and EncodeDatabase choose a converter by the object's dynamic type,
 * DatabaseFromJson and DecodeDatabase by class name. Each database has a writer and a reader that
 * must agree on field names and shapes, since the readers demand every field they know. Reading
 * goes through In, a cursor that pairs a JSON value with its path, so a JsonInputError can say
 * where the input is wrong.
 */
#include "tools/ravenmark-save/CanonicalJson.h"

#include <unordered_set>

#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

using Json = OrderedJson;

// These names are the exact spellings In::Date accepts, so a change here needs the same change
// there.
const char* KindName(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
        default:
            return "Unspecified";
    }
}

Json DateJson(DateTime time) {
    return Json{{"ticks", time.ticks}, {"kind", KindName(time.kind)}};
}

// Writes a map in iteration order. A map holding 3 -> 50 becomes [[3, 50]]; valueToJson converts
// only the value half, while the key is converted here. In::Pairs reads the result back.
template <typename Map, typename ValueToJson>
Json PairsJson(const Map& map, ValueToJson valueToJson) {
    Json pairs = Json::array();
    for (const auto& [key, value] : map) {
        Json k;
        if constexpr (std::is_enum_v<std::decay_t<decltype(key)>>)
            k = ToInt(key);
        else
            k = key;
        pairs.push_back(Json::array({k, valueToJson(value)}));
    }
    return pairs;
}

// For maps whose values go into the JSON unchanged.
auto Same = [](const auto& value) { return Json(value); };

// Texts that the stored form may hold as null keep their null.
Json TextsJson(const std::vector<NullableString>& texts) {
    // A default Json is null, which In::Nullable turns back into a null text. Null and ""
    // therefore stay distinct: a null, "a" and "" are written as [null, "a", ""].
    Json array = Json::array();
    for (const NullableString& text : texts)
        array.push_back(text.IsNull() ? Json() : Json(static_cast<const std::string&>(text)));
    return array;
}

// Reading: every accessor names the field it failed on.
struct In {
    // Borrowed, not copied: the parsed document must outlive every In made from it.
    const Json& json;
    // Grows with each step down, for example "UserCharacterDatabase.characters[2].uid".
    std::string path;

    // Checks before calling at(), so that a missing field gives a JsonInputError with the path and
    // not the library's own exception. A field that is present but null passes here; the typed
    // accessor decides whether null is allowed.
    const Json& At(const char* field) const {
        if (!json.is_object() || !json.contains(field))
            throw JsonInputError(path + "." + field + ": missing");
        return json.at(field);
    }
    In Sub(const char* field) const { return {At(field), path + "." + field}; }
    In Item(const Json& item, size_t i) const { return {item, path + "[" + std::to_string(i) + "]"}; }

    // Readers call this in their loop condition, so the type is checked before the first json[i].
    // Without it, {} or null would have size 0 and pass as an empty list.
    const Json& Array() const {
        if (!json.is_array()) throw JsonInputError(path + ": expected an array");
        return json;
    }
    // T is bool, std::string or an integer type. The checks are strict because the library would
    // convert between some kinds by itself: 1 is not taken for true, and 3.0 is not taken for an
    // integer.
    template <typename T>
    T Get() const {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) throw JsonInputError(path + ": expected true or false");
        } else if constexpr (std::is_same_v<T, std::string>) {
            // A plain string has no null state, so null is read as empty. Fields that must keep
            // the difference use Nullable.
            if (json.is_null()) return "";
            if (!json.is_string()) throw JsonInputError(path + ": expected a string");
        } else {
            if (!json.is_number_integer()) throw JsonInputError(path + ": expected an integer");
            // Read as 64 bits first so that a narrower T can be compared with its limits:
            // 3000000000 for an int32_t is reported as out of range and not cut down to another
            // number.
            const auto value = json.get<int64_t>();
            if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                value > static_cast<int64_t>(std::numeric_limits<T>::max()))
                throw JsonInputError(path + ": out of range");
        }
        return json.get<T>();
    }
    // Null is handled before Get, which would turn it into "". Any other value that is not a
    // string is still refused there.
    NullableString Nullable() const {
        if (json.is_null()) return NullableString::Null();
        return Get<std::string>();
    }
    template <typename T>
    T Field(const char* field) const {
        return Sub(field).Get<T>();
    }
    // Ticks may be 0 up to and including DateTime::MaxTicks. They are checked before the kind, so
    // when both are wrong the error names the ticks. The kind is case-sensitive.
    DateTime Date(const char* field) const {
        In date = Sub(field);
        const auto ticks = date.Field<int64_t>("ticks");
        if (ticks < 0 || ticks > DateTime::MaxTicks) throw JsonInputError(date.path + ".ticks: out of range");
        const auto kind = date.Field<std::string>("kind");
        if (kind == "Local") return {ticks, DateTimeKind::Local};
        if (kind == "Utc") return {ticks, DateTimeKind::Utc};
        if (kind == "Unspecified") return {ticks, DateTimeKind::Unspecified};
        throw JsonInputError(date.path + ".kind: expected \"Local\", \"Utc\" or \"Unspecified\"");
    }
    // A dictionary: an array of [key, value] pairs, keys unique.
    template <typename K, typename V, typename ReadValue>
    OrderedMap<K, V> Pairs(const char* field, ReadValue readValue) const {
        In pairs = Sub(field);
        OrderedMap<K, V> map;
        // Finds repeated keys while the map is being filled, so a duplicate is an error and never
        // reaches Append.
        std::unordered_set<K> seen;
        const Json& array = pairs.Array();
        for (size_t i = 0; i < array.size(); ++i) {
            In pair = pairs.Item(array[i], i);
            // Exactly two elements are required, which also makes the reads of pair.json[0] and
            // pair.json[1] below valid.
            if (!pair.json.is_array() || pair.json.size() != 2)
                throw JsonInputError(pair.path + ": expected [key, value]");
            // The key's path ends in [0] and the value's in [1]: a bad key in the third pair of
            // moneyList is reported at "UserInfoDatabase.moneyList[2][0]".
            In keyIn = pair.Item(pair.json[0], 0);
            K key;
            // The counterpart of ToInt in PairsJson: the number is checked as an int32_t and then
            // cast to the enumeration.
            if constexpr (std::is_enum_v<K>)
                key = static_cast<K>(keyIn.Get<int32_t>());
            else
                key = keyIn.Get<K>();
            if (!seen.insert(key).second) throw JsonInputError(keyIn.path + ": the same key appears twice");
            map.Append(key, readValue(pair.Item(pair.json[1], 1)));
        }
        return map;
    }
};

// The missions are paired by hand because each value is a list of records, but the shape is the
// one PairsJson gives, [type, entries], so InfoFromJson can read it with Pairs.
Json InfoJson(const UserInfoDatabase& db) {
    Json missions = Json::array();
    for (const auto& [type, list] : db.missionList) {
        Json entries = Json::array();
        for (const auto& m : list)
            entries.push_back(Json{{"idx", m.idx}, {"allow", m.allow}, {"rewarded", m.rewarded}});
        missions.push_back(Json::array({ToInt(type), entries}));
    }
    // OrderedJson keeps insertion order, so the order of this list is the order of the output.
    // InfoFromJson looks fields up by name and does not depend on it.
    return Json{{"firstStartTime", DateJson(db.firstStartTime)},
                {"moneyList", PairsJson(db.moneyList, Same)},
                {"scrollList", PairsJson(db.scrollList, Same)},
                {"manualAutoBattle", db.manualAutoBattle},
                {"autoBattle", db.autoBattle},
                {"speedx2", db.speedx2},
                {"soundBgmOn", db.soundBgmOn},
                {"soundEffectOn", db.soundEffectOn},
                {"displayMaintainEffectOn", db.displayMaintainEffectOn},
                {"frame60", db.frame60},
                {"language", ToInt(db.language)},
                {"autoSave", db.autoSave},
                {"cloudLoadCoolTime", DateJson(db.cloudLoadCoolTime)},
                {"purchasedShopItem", TextsJson(db.purchasedShopItem)},
                {"missionList", missions}};
}

// Every field is required, and the first one missing or malformed ends the read by an exception.
// The unique_ptr then frees the half-filled database, so a caller only ever receives a complete
// one.
std::unique_ptr<UserInfoDatabase> InfoFromJson(const In& in) {
    auto db = std::make_unique<UserInfoDatabase>(UserInfoDatabase::Empty{});
    db->firstStartTime = in.Date("firstStartTime");
    db->moneyList = in.Pairs<MoneyType, int64_t>("moneyList", [](const In& v) { return v.Get<int64_t>(); });
    db->scrollList =
        in.Pairs<LootScrollType, int64_t>("scrollList", [](const In& v) { return v.Get<int64_t>(); });
    db->manualAutoBattle = in.Field<bool>("manualAutoBattle");
    db->autoBattle = in.Field<bool>("autoBattle");
    db->speedx2 = in.Field<bool>("speedx2");
    db->soundBgmOn = in.Field<bool>("soundBgmOn");
    db->soundEffectOn = in.Field<bool>("soundEffectOn");
    db->displayMaintainEffectOn = in.Field<bool>("displayMaintainEffectOn");
    db->frame60 = in.Field<bool>("frame60");
    db->language = static_cast<SystemLanguage>(in.Field<int32_t>("language"));
    db->autoSave = in.Field<bool>("autoSave");
    db->cloudLoadCoolTime = in.Date("cloudLoadCoolTime");
    In bought = in.Sub("purchasedShopItem");
    for (size_t i = 0; i < bought.Array().size(); ++i)
        db->purchasedShopItem.push_back(bought.Item(bought.json[i], i).Nullable());
    // The lambda gets the value half of each pair, itself an array of records. A bad idx in the
    // third mission of the first type is reported at "UserInfoDatabase.missionList[0][1][2].idx".
    db->missionList =
        in.Pairs<MissionType, std::list<UserInfoDatabase::MissionInfo>>("missionList", [](const In& v) {
            std::list<UserInfoDatabase::MissionInfo> list;
            for (size_t i = 0; i < v.Array().size(); ++i) {
                In m = v.Item(v.json[i], i);
                // Filled by position, so this order must follow the members of MissionInfo.
                // Swapping the two flags would still compile.
                list.push_back({m.Field<int32_t>("idx"), m.Field<bool>("allow"), m.Field<bool>("rewarded")});
            }
            return list;
        });
    return db;
}

// Decks go through TextsJson because a slot may hold a null text, which has to survive the round
// trip.
Json RosterJson(const UserCharacterDatabase& db) {
    Json characters = Json::array();
    for (const auto& c : db.characters)
        characters.push_back(Json{{"uid", c.uid},
                                  {"idx", c.idx},
                                  {"level", c.level},
                                  {"upgrade", c.upgrade},
                                  {"transcendence", c.transcendence},
                                  {"exp", c.exp},
                                  {"equipedEquipments", PairsJson(c.equipedEquipments, Same)},
                                  {"isLocked", c.isLocked}});
    Json decks = Json::array();
    for (const auto& deck : db.placedCharacterDecks)
        decks.push_back(TextsJson(deck));
    return Json{{"characters", characters}, {"placedCharacterDecks", decks}};
}

// Reads what RosterJson writes; nothing here checks that the texts in a deck match the uid of a
// character.
std::unique_ptr<UserCharacterDatabase> RosterFromJson(const In& in) {
    auto db = std::make_unique<UserCharacterDatabase>(UserCharacterDatabase::Empty{});
    In characters = in.Sub("characters");
    for (size_t i = 0; i < characters.Array().size(); ++i) {
        In c = characters.Item(characters.json[i], i);
        // Added first and then filled in place; no other character is added while this reference
        // is in use.
        auto& character = db->characters.emplace_back();
        character.uid = c.Field<std::string>("uid");
        character.idx = c.Field<int32_t>("idx");
        character.level = c.Field<int32_t>("level");
        character.upgrade = c.Field<int32_t>("upgrade");
        character.transcendence = c.Field<int32_t>("transcendence");
        character.exp = c.Field<int32_t>("exp");
        character.equipedEquipments = c.Pairs<int32_t, std::string>(
            "equipedEquipments", [](const In& v) { return v.Get<std::string>(); });
        character.isLocked = c.Field<bool>("isLocked");
    }
    In decks = in.Sub("placedCharacterDecks");
    for (size_t i = 0; i < decks.Array().size(); ++i) {
        In deck = decks.Item(decks.json[i], i);
        // One inner list per deck. An empty deck [] still adds an entry, so later decks keep their
        // index.
        auto& slots = db->placedCharacterDecks.emplace_back();
        for (size_t s = 0; s < deck.Array().size(); ++s)
            slots.push_back(deck.Item(deck.json[s], s).Nullable());
    }
    return db;
}

// Field names here must match those in InventoryFromJson, including the spelling "equiped".
Json InventoryJson(const UserInventoryDatabase& db) {
    Json relics = Json::array(), equipments = Json::array(), items = Json::array();
    for (const auto& r : db.relics)
        relics.push_back(Json{{"idx", r.idx}, {"count", r.count}});
    for (const auto& e : db.equipments)
        equipments.push_back(Json{{"uid", e.uid},
                                  {"idx", e.idx},
                                  {"upgrade", e.upgrade},
                                  {"equipedCharacterUId", e.equipedCharacterUId},
                                  {"isLocked", e.isLocked}});
    for (const auto& i : db.items)
        items.push_back(Json{{"idx", i.idx}, {"count", i.count}});
    // The relic decks hold plain integers with no null to preserve, so the library converts the
    // nested lists by itself.
    return Json{{"relics", relics},
                {"equipments", equipments},
                {"items", items},
                {"placedRelicDecks", db.placedRelicDecks},
                {"itemMaxCountLevel", db.itemMaxCountLevel}};
}

std::unique_ptr<UserInventoryDatabase> InventoryFromJson(const In& in) {
    auto db = std::make_unique<UserInventoryDatabase>(UserInventoryDatabase::Empty{});
    In relics = in.Sub("relics");
    for (size_t i = 0; i < relics.Array().size(); ++i) {
        In r = relics.Item(relics.json[i], i);
        db->relics.push_back({r.Field<int32_t>("idx"), r.Field<int32_t>("count")});
    }
    In equipments = in.Sub("equipments");
    for (size_t i = 0; i < equipments.Array().size(); ++i) {
        In e = equipments.Item(equipments.json[i], i);
        // Filled by position: idx and upgrade are both int32_t, so swapping them would compile and
        // exchange their values. A braced list is evaluated left to right, so the first bad field
        // in this order is the one reported.
        db->equipments.push_back({e.Field<std::string>("uid"), e.Field<int32_t>("idx"),
                                  e.Field<int32_t>("upgrade"), e.Field<std::string>("equipedCharacterUId"),
                                  e.Field<bool>("isLocked")});
    }
    In items = in.Sub("items");
    for (size_t i = 0; i < items.Array().size(); ++i) {
        In it = items.Item(items.json[i], i);
        db->items.push_back({it.Field<int32_t>("idx"), it.Field<int32_t>("count")});
    }
    In decks = in.Sub("placedRelicDecks");
    for (size_t i = 0; i < decks.Array().size(); ++i) {
        In deck = decks.Item(decks.json[i], i);
        auto& slots = db->placedRelicDecks.emplace_back();
        // Unlike a character deck's slot, a null here is an error, since Get<int32_t> accepts
        // integers only.
        for (size_t s = 0; s < deck.Array().size(); ++s)
            slots.push_back(deck.Item(deck.json[s], s).Get<int32_t>());
    }
    db->itemMaxCountLevel = in.Field<int32_t>("itemMaxCountLevel");
    return db;
}

// Runs parallel to kModeMaps: the name at index m belongs to the member at index m, so index 1 is
// selectedDeckNums in both. A new map needs an entry at the same place in each array and a higher
// bound in the loops of ModesJson and ModesFromJson.
const char* kModeFields[] = {"selectedStageNums", "selectedDeckNums", "selectedRelicDeckNums",
                             "highestStageNums"};
// Pointers to members, applied to a database with .* or ->*, so that the writer and the reader can
// loop over maps of the same type.
OrderedMap<BattleModeType, int32_t> UserBattleModeDatabase::*const kModeMaps[] = {
    &UserBattleModeDatabase::selectedStageNums, &UserBattleModeDatabase::selectedDeckNums,
    &UserBattleModeDatabase::selectedRelicDeckNums, &UserBattleModeDatabase::highestStageNums};

// Writes the four maps in the order of kModeFields, then the flag.
Json ModesJson(const UserBattleModeDatabase& db) {
    Json json = Json::object();
    for (size_t m = 0; m < 4; ++m)
        json[kModeFields[m]] = PairsJson(db.*kModeMaps[m], Same);
    json["autoBattleOnly"] = db.autoBattleOnly;
    return json;
}

std::unique_ptr<UserBattleModeDatabase> ModesFromJson(const In& in) {
    auto db = std::make_unique<UserBattleModeDatabase>(UserBattleModeDatabase::Empty{});
    // The raw pointer is needed because unique_ptr has no ->* operator.
    for (size_t m = 0; m < 4; ++m)
        db.get()->*kModeMaps[m] =
            in.Pairs<BattleModeType, int32_t>(kModeFields[m], [](const In& v) { return v.Get<int32_t>(); });
    db->autoBattleOnly = in.Field<bool>("autoBattleOnly");
    return db;
}

}  // namespace

// "cloud" is not a class name and gives false; the command line accepts it separately.
bool IsDatabaseClass(const std::string& name) {
    return name == UserInfoDatabase::ClassName || name == UserCharacterDatabase::ClassName ||
           name == UserInventoryDatabase::ClassName || name == UserBattleModeDatabase::ClassName;
}

Json DatabaseToJson(const UserDataBase& database) {
    if (auto* info = dynamic_cast<const UserInfoDatabase*>(&database)) return InfoJson(*info);
    if (auto* roster = dynamic_cast<const UserCharacterDatabase*>(&database)) return RosterJson(*roster);
    if (auto* inventory = dynamic_cast<const UserInventoryDatabase*>(&database))
        return InventoryJson(*inventory);
    // The cast is to a reference, so an object of none of the four classes throws std::bad_cast
    // here, where the pointer casts above merely give null.
    return ModesJson(dynamic_cast<const UserBattleModeDatabase&>(database));
}

// The class name starts every error path. Fields that the readers do not ask for are ignored,
// which lets an entry of the cloud list be passed in with its "$type" still inside.
std::unique_ptr<UserDataBase> DatabaseFromJson(const std::string& className, const Json& json) {
    const In in{json, className};
    if (!json.is_object()) throw JsonInputError(className + ": expected an object");
    if (className == UserInfoDatabase::ClassName) return InfoFromJson(in);
    if (className == UserCharacterDatabase::ClassName) return RosterFromJson(in);
    if (className == UserInventoryDatabase::ClassName) return InventoryFromJson(in);
    if (className == UserBattleModeDatabase::ClassName) return ModesFromJson(in);
    throw JsonInputError("unknown database class " + className);
}

// The caller has to name the class, because the codec is chosen before the text is read. A new
// database class needs a branch here and in the other functions that choose by class.
std::unique_ptr<UserDataBase> DecodeDatabase(const std::string& className, const std::string& base64) {
    if (className == UserInfoDatabase::ClassName) return DatabaseCodec<UserInfoDatabase>::Decode(base64);
    if (className == UserCharacterDatabase::ClassName)
        return DatabaseCodec<UserCharacterDatabase>::Decode(base64);
    if (className == UserInventoryDatabase::ClassName)
        return DatabaseCodec<UserInventoryDatabase>::Decode(base64);
    if (className == UserBattleModeDatabase::ClassName)
        return DatabaseCodec<UserBattleModeDatabase>::Decode(base64);
    throw JsonInputError("unknown database class " + className);
}

// Needs no class name, as the object's dynamic type selects the codec. The last case throws
// std::bad_cast for any other type, as in DatabaseToJson.
std::string EncodeDatabase(const UserDataBase& database) {
    if (auto* info = dynamic_cast<const UserInfoDatabase*>(&database))
        return DatabaseCodec<UserInfoDatabase>::Encode(*info);
    if (auto* roster = dynamic_cast<const UserCharacterDatabase*>(&database))
        return DatabaseCodec<UserCharacterDatabase>::Encode(*roster);
    if (auto* inventory = dynamic_cast<const UserInventoryDatabase*>(&database))
        return DatabaseCodec<UserInventoryDatabase>::Encode(*inventory);
    return DatabaseCodec<UserBattleModeDatabase>::Encode(
        dynamic_cast<const UserBattleModeDatabase&>(database));
}

}  // namespace ravenmark
