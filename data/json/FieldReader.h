#pragma once
// The one reader of content records, plain or tagged with "$type".
//
// A record lists its fields once, in ReadFields; a derived kind first calls its base's:
//
//     void DamageBurnEffectData::ReadFields(FieldReader& r) {
//         BaseEffectData::ReadFields(r);
//         r.Read("burnRate", burnRate, AtLeast(0));
//     }
//
// The same list reads the record from JSON and describes it for the JSON
// Schema the content editors use (data/json/Schema.h), so the two cannot
// disagree. A key a file leaves out keeps the field's default. Reading in
// ReadMode::Game ignores keys that are no field; a value of the wrong JSON
// kind, out of its range or no value of its enumeration, and a missing
// required field, keep the field's default and are reported, for the caller
// to log. ReadMode::Check reports all of that and every unknown key, each as
// one ContentProblem whose field is the path into the file
// ("skillData.behaviourSequenceDatas[2].statEffectData.maintainTurn").
//
// Tagged records name their kind by class name in "$type"; every kind of a
// family (a base class) registers itself in its own file with a static
//     const KindRegistrar<BaseEffectData, DamageBurnEffectData> registrar("DamageBurnEffectData");
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/json/ContentProblem.h"
#include "data/json/EnumNames.h"
#include "foundation/BaseStat.h"

namespace ravenmark {

using Json = nlohmann::json;
// Generated schemas keep the order fields are declared in.
using SchemaJson = nlohmann::ordered_json;

enum class ReadMode {
    Game,      // lenient: unknown keys ignored, bad values kept at their default and reported
    Check,     // strict: every problem reported, unknown keys too
    Describe,  // no JSON: each field is added to a JSON Schema
};

// What a field asks of its value beyond its C++ type. Rules combine with |:
//     r.Read("stageNum", stageNum, Required() | AtLeast(1));
struct FieldRule {
    bool required = false;
    std::optional<double> minimum;
    std::optional<double> maximum;
    const char* defaultKind = nullptr;  // the kind of a tagged record without "$type"
    std::optional<EnumList> values;     // a subset of the field's enumeration

    FieldRule operator|(const FieldRule& other) const {
        FieldRule both = *this;
        both.required = required || other.required;
        if (other.minimum) both.minimum = other.minimum;
        if (other.maximum) both.maximum = other.maximum;
        if (other.defaultKind) both.defaultKind = other.defaultKind;
        if (other.values) both.values = other.values;
        return both;
    }
};

// The file must give the field.
inline FieldRule Required() {
    FieldRule rule;
    rule.required = true;
    return rule;
}
// A number from `minimum` to `maximum`, both included.
inline FieldRule Range(double minimum, double maximum) {
    FieldRule rule;
    rule.minimum = minimum;
    rule.maximum = maximum;
    return rule;
}
inline FieldRule AtLeast(double minimum) {
    FieldRule rule;
    rule.minimum = minimum;
    return rule;
}
// A tagged record without "$type" is of this kind.
inline FieldRule DefaultKind(const char* kind) {
    FieldRule rule;
    rule.defaultKind = kind;
    return rule;
}
// Only the enumeration's values from `first` to `last`, called `name` in messages.
template <typename E>
FieldRule Only(E first, E last, const char* name) {
    FieldRule rule;
    rule.values = EnumNames<E>::List().Between(static_cast<int64_t>(first), static_cast<int64_t>(last), name);
    return rule;
}

// The named definitions ("$defs") one generated schema shares between its records.
struct SchemaDefs {
    std::map<std::string, SchemaJson> defs;
    bool Has(const std::string& key) const { return defs.count(key) != 0; }
    static SchemaJson Ref(const std::string& key) { return {{"$ref", "#/$defs/" + key}}; }
};

// The name of a JSON value's kind for messages ("a number", "a text", ...).
std::string JsonKindName(const Json& value);

// The fields of a record that is not read through a ReadFields member (types
// of the foundation layer, which cannot see this reader) are given by a
// specialisation with the same two members.
template <typename T>
struct RecordFields;

class FieldReader {
  public:
    // A reader of `value`, found at `path` in `file`.
    FieldReader(const Json& value, std::string file, ReadMode mode, ContentProblems& problems,
                std::string path = "")
        : json_(&value), file_(std::move(file)), mode_(mode), problems_(&problems), path_(std::move(path)) {}
    // A describer: each field read is added to the JSON Schema `object`
    // ("properties", "required"); nested definitions go to `defs`.
    FieldReader(SchemaJson& object, SchemaDefs& defs)
        : mode_(ReadMode::Describe), schema_(&object), defs_(&defs) {}

    ReadMode mode() const { return mode_; }
    bool strict() const { return mode_ == ReadMode::Check; }
    bool describing() const { return mode_ == ReadMode::Describe; }
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    // The value being read; null when describing.
    const Json* json() const { return json_; }

    // Reads the field `name` of the record into `field`; see the top of this file.
    template <typename T>
    void Read(const char* name, T& field, const FieldRule& rule = {});

    // The value of a key of the record being read, or null (always null when describing).
    const Json* Find(const char* name) const {
        if (!json_ || !json_->is_object()) return nullptr;
        auto it = json_->find(name);
        return it == json_->end() ? nullptr : &*it;
    }

    // Adds a problem at this reader's path, or at a field below it.
    void Report(std::string message) const {
        if (problems_) problems_->push_back({file_, path_, std::move(message)});
    }
    void Report(const std::string& field, std::string message) const {
        if (problems_) problems_->push_back({file_, Join(field), std::move(message)});
    }

    // The reader of a value below this one.
    FieldReader At(const std::string& field, const Json& value) const { return Below(Join(field), value); }
    FieldReader AtIndex(size_t index, const Json& value) const {
        return Below(path_ + "[" + std::to_string(index) + "]", value);
    }

    // In check mode, reports every key of the object that no field read; the
    // "$type" of a tagged record names its kind.
    void ReportUnknownFields(const std::string& recordName, bool tagged) const;

  private:
    FieldReader Below(std::string path, const Json& value) const {
        FieldReader inner(value, file_, mode_, *problems_, std::move(path));
        return inner;
    }
    std::string Join(const std::string& field) const {
        if (path_.empty()) return field;
        if (field.empty()) return path_;
        return path_ + "." + field;
    }
    void AddToSchema(const char* name, SchemaJson schema, bool required);

    const Json* json_ = nullptr;
    std::string file_;
    ReadMode mode_;
    ContentProblems* problems_ = nullptr;
    std::string path_;
    std::vector<std::string> read_;  // the fields read so far
    SchemaJson* schema_ = nullptr;
    SchemaDefs* defs_ = nullptr;
};

// The kinds of one family of tagged records (the kinds deriving from Base), by class name.
template <typename Base>
class RecordKinds {
  public:
    // Makes a record of the kind with its defaults and visits its fields with `reader`.
    using MakeAndRead = std::function<std::shared_ptr<Base>(FieldReader& reader)>;

    static void Register(const std::string& family, const std::string& type, MakeAndRead make) {
        Family() = family;
        Kinds()[type] = std::move(make);
    }
    static bool Knows(const std::string& type) { return Kinds().count(type) != 0; }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : Kinds())
            names.push_back(entry.first);
        return names;
    }
    static const std::string& FamilyName() { return Family(); }

    // Reads the record named by the value's "$type" (or `defaultKind` without
    // one) into `out`; false, with a problem reported and `out` unchanged, when
    // the value names no known kind.
    static bool Read(const FieldReader& at, std::shared_ptr<Base>& out, const char* defaultKind);

    // The schema of a field holding one of the family's records, and the
    // definitions of the family and every kind in `defs`.
    static SchemaJson Describe(const char* defaultKind, SchemaDefs& defs);

  private:
    static std::map<std::string, MakeAndRead>& Kinds() {
        static std::map<std::string, MakeAndRead> kinds;
        return kinds;
    }
    static std::string& Family() {
        static std::string family;
        return family;
    }
    static std::string KindList() {
        std::string list;
        for (const auto& entry : Kinds())
            list += (list.empty() ? "" : ", ") + entry.first;
        return list;
    }
};

// Registers Kind as a kind of Base's family (Base::kRecordFamily) under its class name.
template <typename Base, typename Kind>
struct KindRegistrar {
    explicit KindRegistrar(const char* type) {
        RecordKinds<Base>::Register(Base::kRecordFamily, type,
                                    [](FieldReader& reader) -> std::shared_ptr<Base> {
                                        auto record = std::make_shared<Kind>();
                                        record->ReadFields(reader);
                                        return record;
                                    });
    }
};

namespace record_detail {

template <typename U>
struct IsVector : std::false_type {};
template <typename U>
struct IsVector<std::vector<U>> : std::true_type {};
template <typename U>
struct IsSharedPtr : std::false_type {};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

// A shared record that names no kind: held by shared pointer, read as a plain record.
template <typename U>
struct IsPlainShared : std::false_type {};
template <>
struct IsPlainShared<BaseStatModifyer> : std::true_type {};

bool Expect(bool ok, const FieldReader& at, const char* expected);
bool CheckRange(double number, const FieldRule& rule, const FieldReader& at);
// An integer of the range [least, most]: reports a fraction or a value that does not fit.
bool ReadInteger(const FieldReader& at, int64_t least, int64_t most, int64_t& out);
bool CheckEnum(int64_t raw, const EnumList& list, const FieldReader& at);

SchemaJson DescribeInteger(int64_t least, int64_t most, const FieldRule& rule);
SchemaJson DescribeNumber(const FieldRule& rule);
SchemaJson DescribeEnum(const EnumList& list, SchemaDefs& defs);
// A float as the shortest decimal that reads back as the same float (0.1f -> 0.1).
double ShortestDecimal(float value);

template <typename U>
SchemaJson DefaultOf(const U& value) {
    if constexpr (std::is_same_v<U, float>)
        return ShortestDecimal(value);
    else if constexpr (std::is_enum_v<U>)
        return static_cast<int64_t>(value);
    else
        return value;
}

}  // namespace record_detail

template <typename U>
const char* RecordNameOf() {
    return RecordFields<U>::Name();
}

// Reads a plain record from an object: its fields, then (in check mode) the keys it has not.
template <typename U>
bool ReadRecord(const FieldReader& at, U& out) {
    if (!record_detail::Expect(at.json()->is_object(), at, "an object")) return false;
    FieldReader reader = at.At("", *at.json());
    RecordFields<U>::Read(reader, out);
    reader.ReportUnknownFields(RecordFields<U>::Name(), false);
    return true;
}

// The schema of a plain record, inline: an object of exactly its fields.
template <typename U>
SchemaJson DescribeRecord(SchemaDefs& defs) {
    SchemaJson object = {{"title", RecordFields<U>::Name()}, {"type", "object"}};
    U fresh{};
    FieldReader describer(object, defs);
    RecordFields<U>::Read(describer, fresh);
    object["additionalProperties"] = false;
    return object;
}

// Reads one value of type U into `out`; false, with a problem reported and
// `out` unchanged, when the value cannot be the field's.
template <typename U>
bool ReadValue(const FieldReader& at, U& out, const FieldRule& rule = {}) {
    using namespace record_detail;
    const Json& value = *at.json();
    if constexpr (std::is_same_v<U, bool>) {
        if (!Expect(value.is_boolean(), at, "true or false")) return false;
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<U>) {
        int64_t read = 0;
        if (!ReadInteger(at, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), read))
            return false;
        if (!CheckRange(static_cast<double>(read), rule, at)) return false;
        out = static_cast<U>(read);
        return true;
    } else if constexpr (std::is_floating_point_v<U>) {
        if (!Expect(value.is_number(), at, "a number")) return false;
        const double number = value.get<double>();
        if (!CheckRange(number, rule, at)) return false;
        out = static_cast<U>(number);
        return true;
    } else if constexpr (std::is_same_v<U, std::string>) {
        if (!Expect(value.is_string(), at, "a text")) return false;
        out = value.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<U>) {
        using Raw = std::underlying_type_t<U>;
        int64_t raw = 0;
        if (!ReadInteger(at, std::numeric_limits<Raw>::min(), std::numeric_limits<Raw>::max(), raw))
            return false;
        if (!CheckEnum(raw, rule.values ? *rule.values : EnumNames<U>::List(), at)) return false;
        out = static_cast<U>(raw);
        return true;
    } else if constexpr (IsVector<U>::value) {
        if (!Expect(value.is_array(), at, "a list")) return false;
        U list;
        list.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            typename U::value_type element{};
            if constexpr (IsSharedPtr<typename U::value_type>::value) {
                // An entry that names no kind is left out of the game's list;
                // the checker keeps a null, so later checks' paths match the file.
                if (!ReadValue(at.AtIndex(i, value[i]), element, rule) && !at.strict()) continue;
            } else {
                // An entry that cannot be read keeps the element's default.
                ReadValue(at.AtIndex(i, value[i]), element, rule);
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    } else if constexpr (IsSharedPtr<U>::value) {
        using Element = typename U::element_type;
        if constexpr (IsPlainShared<Element>::value) {
            auto record = std::make_shared<Element>();
            if (!ReadRecord(at, *record)) return false;
            out = std::move(record);
            return true;
        } else {
            return RecordKinds<Element>::Read(at, out, rule.defaultKind);
        }
    } else {
        return ReadRecord(at, out);
    }
}

// The JSON Schema of a field of type U whose default is `value`.
template <typename U>
SchemaJson DescribeValue(const U& value, const FieldRule& rule, SchemaDefs& defs) {
    using namespace record_detail;
    if constexpr (std::is_same_v<U, bool>) {
        return {{"type", "boolean"}, {"default", value}};
    } else if constexpr (std::is_integral_v<U>) {
        SchemaJson schema =
            DescribeInteger(std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), rule);
        schema["default"] = value;
        return schema;
    } else if constexpr (std::is_floating_point_v<U>) {
        SchemaJson schema = DescribeNumber(rule);
        schema["default"] = DefaultOf(value);
        return schema;
    } else if constexpr (std::is_same_v<U, std::string>) {
        return {{"type", "string"}, {"default", value}};
    } else if constexpr (std::is_enum_v<U>) {
        SchemaJson schema = DescribeEnum(rule.values ? *rule.values : EnumNames<U>::List(), defs);
        schema["default"] = static_cast<int64_t>(value);
        return schema;
    } else if constexpr (IsVector<U>::value) {
        using Element = typename U::value_type;
        SchemaJson schema = {{"type", "array"}, {"items", DescribeValue(Element{}, rule, defs)}};
        if (schema["items"].contains("default")) schema["items"].erase("default");
        if constexpr (std::is_arithmetic_v<Element> || std::is_same_v<Element, std::string> ||
                      std::is_enum_v<Element>) {
            SchemaJson defaults = SchemaJson::array();
            for (const Element& element : value)
                defaults.push_back(DefaultOf(element));
            schema["default"] = defaults;
        }
        return schema;
    } else if constexpr (IsSharedPtr<U>::value) {
        using Element = typename U::element_type;
        if constexpr (IsPlainShared<Element>::value)
            return DescribeRecord<Element>(defs);
        else
            return RecordKinds<Element>::Describe(rule.defaultKind, defs);
    } else {
        return DescribeRecord<U>(defs);
    }
}

// By default a record's fields are its ReadFields member and its name its kRecordName.
template <typename T>
struct RecordFields {
    static void Read(FieldReader& reader, T& record) { record.ReadFields(reader); }
    static const char* Name() { return T::kRecordName; }
};

// The foundation's stored stat {"statType": 8, "basePoint": 120.5} and stat
// modifier {"statModifyType": 0, "statType": 8, "amount": 12}.
template <>
struct RecordFields<BaseStat> {
    static void Read(FieldReader& reader, BaseStat& stat);
    static const char* Name() { return "BaseStat"; }
};
template <>
struct RecordFields<BaseStatModifyer> {
    static void Read(FieldReader& reader, BaseStatModifyer& modifier);
    static const char* Name() { return "BaseStatModifyer"; }
};

template <typename T>
void FieldReader::Read(const char* name, T& field, const FieldRule& rule) {
    if (mode_ == ReadMode::Describe) {
        AddToSchema(name, DescribeValue(field, rule, *defs_), rule.required);
        return;
    }
    if (strict()) read_.push_back(name);  // for ReportUnknownFields
    const Json* value = Find(name);
    if (!value) {
        if (rule.required) Report(name, "missing required field");
        return;
    }
    ReadValue(At(name, *value), field, rule);
}

template <typename Base>
bool RecordKinds<Base>::Read(const FieldReader& at, std::shared_ptr<Base>& out, const char* defaultKind) {
    const Json& value = *at.json();
    if (!record_detail::Expect(value.is_object(), at, "an object")) return false;
    std::string type;
    auto tag = value.find("$type");
    if (tag == value.end()) {
        if (!defaultKind) {
            at.Report("$type", "missing class name (one of: " + KindList() + ")");
            return false;
        }
        type = defaultKind;
    } else if (!tag->is_string()) {
        at.Report("$type", "expected a class name, found " + JsonKindName(*tag));
        return false;
    } else {
        type = tag->get<std::string>();
    }
    auto kind = Kinds().find(type);
    if (kind == Kinds().end()) {
        at.Report("$type", "unknown $type \"" + type + "\" (one of: " + KindList() + ")");
        return false;
    }
    FieldReader reader = at.At("", value);
    out = kind->second(reader);
    reader.ReportUnknownFields(type, true);
    return true;
}

template <typename Base>
SchemaJson RecordKinds<Base>::Describe(const char* defaultKind, SchemaDefs& defs) {
    const std::string familyKey = "any-" + Family();
    if (!defs.Has(familyKey)) {
        defs.defs[familyKey] = SchemaJson::object();  // a placeholder against recursion
        SchemaJson names = SchemaJson::array();
        SchemaJson cases = SchemaJson::array();
        for (const auto& [type, make] : Kinds()) {
            names.push_back(type);
            if (!defs.Has(type)) {
                defs.defs[type] = SchemaJson::object();
                SchemaJson object = {
                    {"title", type}, {"type", "object"}, {"properties", {{"$type", {{"const", type}}}}}};
                FieldReader describer(object, defs);
                make(describer);
                object["additionalProperties"] = false;
                defs.defs[type] = std::move(object);
            }
            cases.push_back(
                {{"if", {{"properties", {{"$type", {{"const", type}}}}}, {"required", {"$type"}}}},
                 {"then", SchemaDefs::Ref(type)}});
        }
        defs.defs[familyKey] = {
            {"title", "a " + Family() + " record"},
            {"description", "\"$type\" names the kind: " + KindList()},
            {"type", "object"},
            {"properties", {{"$type", {{"enum", names}}}}},
            {"allOf", cases},
        };
    }
    SchemaJson schema = SchemaDefs::Ref(familyKey);
    if (defaultKind) {
        schema["if"] = {{"not", {{"required", {"$type"}}}}};
        schema["then"] = SchemaDefs::Ref(defaultKind);
    } else {
        schema["required"] = {"$type"};
    }
    return schema;
}

// Reads `out` from `value` at the top of `file` (at `path` inside it).
template <typename T>
bool ReadJsonValue(const Json& value, T& out, const std::string& file, ReadMode mode,
                   ContentProblems& problems, const std::string& path = "", const FieldRule& rule = {}) {
    return ReadValue(FieldReader(value, file, mode, problems, path), out, rule);
}

// The parsed value, or none after reporting "file: malformed JSON at line L, column C: why".
std::optional<Json> ParseJsonText(const std::string& text, const std::string& file,
                                  ContentProblems& problems);

// Reads `out` from the text of a content file; false when the text is no JSON.
template <typename T>
bool ReadJsonText(const std::string& text, T& out, const std::string& file, ReadMode mode,
                  ContentProblems& problems) {
    std::optional<Json> json = ParseJsonText(text, file, problems);
    if (!json) return false;
    ReadJsonValue(*json, out, file, mode, problems);
    return true;
}

}  // namespace ravenmark
