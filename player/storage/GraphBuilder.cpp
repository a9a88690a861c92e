#include "player/storage/GraphBuilder.h"

namespace ravenmark {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::WriteObject;
using nrbf::WriteType;
using nrbf::WriteValue;

const std::string& GraphBuilder::BaseLibrary() {
    static const std::string name =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    return name;
}

const std::string& GraphBuilder::GameLibrary() {
    static const std::string name = "Ravenmark, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    return name;
}

namespace {

StoredType SystemType(std::string name, WriteType member) {
    return {std::move(name), GraphBuilder::BaseLibrary(), std::move(member), false};
}

StoredType SystemClassType(const std::string& name) {
    return SystemType(name, WriteType::SystemClass(name));
}

}  // namespace

StoredType GraphBuilder::Bool() {
    return SystemType("System.Boolean", WriteType::Primitive(PrimitiveType::Boolean));
}
StoredType GraphBuilder::Int32() {
    return SystemType("System.Int32", WriteType::Primitive(PrimitiveType::Int32));
}
StoredType GraphBuilder::Int64() {
    return SystemType("System.Int64", WriteType::Primitive(PrimitiveType::Int64));
}
StoredType GraphBuilder::String() {
    return SystemType("System.String", WriteType::String());
}
StoredType GraphBuilder::DateTimeType() {
    return SystemType("System.DateTime", WriteType::Primitive(PrimitiveType::DateTime));
}
StoredType GraphBuilder::Enum(const std::string& name) {
    return {name, GameLibrary(), WriteType::Class(name, GameLibrary()), false};
}
StoredType GraphBuilder::GameClass(const std::string& name) {
    return {name, GameLibrary(), WriteType::Class(name, GameLibrary()), false};
}
StoredType GraphBuilder::ListOf(const StoredType& element) {
    return SystemClassType("System.Collections.Generic.List`1[[" + element.Qualified() + "]]");
}
StoredType GraphBuilder::DictionaryOf(const StoredType& key, const StoredType& value) {
    return SystemClassType("System.Collections.Generic.Dictionary`2[[" + key.Qualified() + "],[" +
                           value.Qualified() + "]]");
}
StoredType GraphBuilder::PairOf(const StoredType& key, const StoredType& value) {
    return SystemClassType("System.Collections.Generic.KeyValuePair`2[[" + key.Qualified() + "],[" +
                           value.Qualified() + "]]");
}
StoredType GraphBuilder::ArrayOf(const StoredType& element) {
    StoredType array{element.name + "[]", element.library, {}, true};
    if (element.member.binaryType == BinaryType::String)
        array.member = WriteType::StringArray();
    else if (element.member.binaryType == BinaryType::Primitive)
        array.member = WriteType::PrimitiveArray(element.member.primitive);
    else if (element.library == BaseLibrary())
        array.member = WriteType::SystemClass(array.name);
    else
        array.member = WriteType::Class(array.name, element.library);
    return array;
}

WriteValue GraphBuilder::Date(DateTime time) {
    return WriteValue::Bits(PrimitiveType::DateTime, time.ToBinary());
}

WriteValue GraphBuilder::EnumValue(const StoredType& type, int32_t value) {
    auto record = std::make_shared<WriteObject>();
    record->className = type.name;
    record->library = type.library;
    record->members.push_back(
        {"value__", WriteType::Primitive(PrimitiveType::Int32), WriteValue::Int32(value)});
    return WriteValue::Inline(std::move(record));
}

std::shared_ptr<WriteObject> GraphBuilder::NewGameObject(const std::string& className) {
    auto object = std::make_shared<WriteObject>();
    object->className = className;
    object->library = GameLibrary();
    return object;
}

void GraphBuilder::Add(WriteObject& object, const std::string& name, const StoredType& type,
                       WriteValue value) {
    object.members.push_back({name, type.member, std::move(value)});
}

WriteValue GraphBuilder::Array(const StoredType& element, std::vector<WriteValue> items) {
    auto array = std::make_shared<WriteObject>();
    if (element.member.binaryType == BinaryType::String) {
        array->shape = WriteObject::Shape::SingleString;
    } else if (element.member.binaryType == BinaryType::Primitive) {
        array->shape = WriteObject::Shape::SinglePrimitive;
    } else {
        array->shape = WriteObject::Shape::Binary;
        array->arrayType = element.isArray ? nrbf::BinaryArrayType::Jagged : nrbf::BinaryArrayType::Single;
    }
    array->elementType = element.member;
    array->elements = std::move(items);
    return WriteValue::Ref(std::move(array));
}

WriteValue GraphBuilder::List(const StoredType& element, std::vector<WriteValue> items) {
    const auto size = static_cast<int32_t>(items.size());
    WriteValue array;
    if (items.empty()) {
        auto& shared = emptyArrays_[element.name];
        if (!shared) shared = std::const_pointer_cast<WriteObject>(Array(element, {}).object);
        array = WriteValue::Ref(shared);
    } else {
        array = Array(element, std::move(items));
    }
    auto list = std::make_shared<WriteObject>();
    list->className = ListOf(element).name;
    Add(*list, "_items", ArrayOf(element), std::move(array));
    Add(*list, "_size", Int32(), WriteValue::Int32(size));
    Add(*list, "_version", Int32(), WriteValue::Int32(size));
    return WriteValue::Ref(std::move(list));
}

std::shared_ptr<WriteObject> GraphBuilder::Comparer(const StoredType& key) {
    const bool isEnum = key.library != BaseLibrary();
    const std::string name = std::string("System.Collections.Generic.") +
                             (isEnum ? "EnumEqualityComparer`1" : "GenericEqualityComparer`1") + "[[" +
                             key.Qualified() + "]]";
    auto& comparer = comparers_[name];
    if (!comparer) {
        comparer = std::make_shared<WriteObject>();
        comparer->className = name;
    }
    return comparer;
}

WriteValue GraphBuilder::Dictionary(const StoredType& key, const StoredType& value,
                                    std::vector<std::pair<WriteValue, WriteValue>> pairs) {
    auto dictionary = std::make_shared<WriteObject>();
    dictionary->className = DictionaryOf(key, value).name;
    const std::shared_ptr<WriteObject> comparer = Comparer(key);
    Add(*dictionary, "Version", Int32(), WriteValue::Int32(static_cast<int32_t>(pairs.size())));
    Add(*dictionary, "Comparer", SystemClassType(comparer->className), WriteValue::Ref(comparer));
    // A dictionary that never held an entry has no pair array and a hash size of 0.
    Add(*dictionary, "HashSize", Int32(), WriteValue::Int32(pairs.empty() ? 0 : HashSizeFor(pairs.size())));
    if (!pairs.empty()) {
        const StoredType pair = PairOf(key, value);
        std::vector<WriteValue> elements;
        elements.reserve(pairs.size());
        for (auto& [k, v] : pairs) {
            auto record = std::make_shared<WriteObject>();
            record->className = pair.name;
            Add(*record, "key", key, std::move(k));
            Add(*record, "value", value, std::move(v));
            elements.push_back(WriteValue::Inline(std::move(record)));
        }
        Add(*dictionary, "KeyValuePairs", ArrayOf(pair), Array(pair, std::move(elements)));
    }
    return WriteValue::Ref(std::move(dictionary));
}

int32_t GraphBuilder::HashSizeFor(size_t count) {
    static const int32_t primes[] = {3,    7,    11,   17,   23,   29,   37,   47,   59,   71,   89,   107,
                                     131,  163,  197,  239,  293,  353,  431,  521,  631,  761,  919,  1103,
                                     1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103};
    for (int32_t prime : primes)
        if (static_cast<size_t>(prime) >= count) return prime;
    for (auto candidate = static_cast<int32_t>(count | 1);; candidate += 2) {
        bool prime = true;
        for (int32_t d = 3; d * d <= candidate && prime; d += 2)
            prime = candidate % d != 0;
        if (prime) return candidate;
    }
}

}  // namespace ravenmark
