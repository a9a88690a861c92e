#include "player/storage/GraphView.h"

#include "player/storage/StoredDataError.h"

namespace ravenmark {

using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;

bool NamesClass(const std::string& stored, const std::string& expected) {
    if (stored == expected) return true;
    return stored.size() > expected.size() && stored.compare(0, expected.size(), expected) == 0 &&
           stored[expected.size()] == '[' && expected.find('`') != std::string::npos;
}

Value GraphView::RootValue() const {
    Value root;
    root.kind = Value::Kind::Reference;
    root.ref = document_.rootId;
    return root;
}

const Object& GraphView::AnyClass(const Value& value, const std::string& where) const {
    if (value.IsNull()) throw StoredDataError(where + ": is null");
    const Object& object = document_.Resolve(value, where);
    if (object.kind != Object::Kind::Class) throw StoredDataError(where + ": expected a class record");
    return object;
}

const Object& GraphView::Class(const Value& value, const std::string& className,
                               const std::string& where) const {
    const Object& object = AnyClass(value, where);
    if (!NamesClass(object.ClassName(), className))
        throw StoredDataError(where + ": expected " + className + ", found " + object.ClassName());
    return object;
}

const Value* GraphView::Member(const Object& object, const std::string& name, const std::string& where,
                               bool optional) const {
    const auto& names = object.layout->memberNames;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return &object.values.at(i);
    if (optional) return nullptr;
    throw StoredDataError(where + "." + name + ": missing from " + object.ClassName());
}

const Value& GraphView::Primitive(const Value& value, PrimitiveType type, const char* typeName,
                                  const std::string& where) const {
    if (value.kind != Value::Kind::Primitive || value.primitive != type)
        throw StoredDataError(where + ": expected " + typeName);
    return value;
}

bool GraphView::Bool(const Value& value, const std::string& where) const {
    return Primitive(value, PrimitiveType::Boolean, "a Boolean", where).bits != 0;
}

int32_t GraphView::Int32(const Value& value, const std::string& where) const {
    return static_cast<int32_t>(
        static_cast<uint32_t>(Primitive(value, PrimitiveType::Int32, "an Int32", where).bits));
}

int64_t GraphView::Int64(const Value& value, const std::string& where) const {
    return static_cast<int64_t>(Primitive(value, PrimitiveType::Int64, "an Int64", where).bits);
}

DateTime GraphView::Date(const Value& value, const std::string& where) const {
    const DateTime time =
        DateTime::FromBinary(Primitive(value, PrimitiveType::DateTime, "a DateTime", where).bits);
    if (time.ticks > DateTime::MaxTicks) throw StoredDataError(where + ": date-time ticks out of range");
    if (static_cast<int32_t>(time.kind) > 2) throw StoredDataError(where + ": unknown date-time kind");
    return time;
}

std::string GraphView::String(const Value& value, const std::string& where) const {
    if (value.IsNull()) return "";
    const Object& object = document_.Resolve(value, where);
    if (object.kind != Object::Kind::String) throw StoredDataError(where + ": expected a string");
    return object.text;
}

int32_t GraphView::Enum(const Value& value, const std::string& enumName, const std::string& where) const {
    if (value.kind == Value::Kind::Primitive) return Int32(value, where);
    const Object& record = Class(value, enumName, where);
    return Int32(*Member(record, "value__", where), where + ".value__");
}

std::vector<Value> GraphView::ArrayElements(const Value& value, const std::string& where) const {
    if (value.IsNull()) return {};
    const Object& array = document_.Resolve(value, where);
    if (array.kind != Object::Kind::Array || array.lengths.size() != 1)
        throw StoredDataError(where + ": expected a one-dimensional array");
    return array.values;
}

std::vector<std::string> GraphView::StringArray(const Value& value, const std::string& where) const {
    std::vector<std::string> texts;
    const std::vector<Value> elements = ArrayElements(value, where);
    texts.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        texts.push_back(String(elements[i], Index(where, i)));
    return texts;
}

std::vector<int32_t> GraphView::Int32Array(const Value& value, const std::string& where) const {
    std::vector<int32_t> numbers;
    const std::vector<Value> elements = ArrayElements(value, where);
    numbers.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        numbers.push_back(Int32(elements[i], Index(where, i)));
    return numbers;
}

std::vector<Value> GraphView::List(const Value& value, const std::string& where) const {
    if (value.IsNull()) return {};
    const Object& list = Class(value, "System.Collections.Generic.List`1", where);
    const int32_t size = Int32(*Member(list, "_size", where), where + "._size");
    std::vector<Value> items = ArrayElements(*Member(list, "_items", where), where + "._items");
    if (size < 0 || static_cast<size_t>(size) > items.size())
        throw StoredDataError(where + "._size: " + std::to_string(size) + " is outside the item array of " +
                              std::to_string(items.size()));
    items.resize(static_cast<size_t>(size));
    return items;
}

std::vector<std::pair<Value, Value>> GraphView::Dictionary(const Value& value,
                                                           const std::string& where) const {
    std::vector<std::pair<Value, Value>> pairs;
    if (value.IsNull()) return pairs;
    const Object& dictionary = Class(value, "System.Collections.Generic.Dictionary`2", where);
    const Value* stored = Member(dictionary, "KeyValuePairs", where, true);
    if (!stored) return pairs;
    const std::vector<Value> elements = ArrayElements(*stored, where + ".KeyValuePairs");
    pairs.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const std::string at = Index(where, i);
        const Object& pair = Class(elements[i], "System.Collections.Generic.KeyValuePair`2", at);
        pairs.emplace_back(*Member(pair, "key", at), *Member(pair, "value", at));
    }
    return pairs;
}

}  // namespace ravenmark
