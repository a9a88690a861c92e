/*
 * Builds the object graph that is written out as a player database's stream. The static functions
 * describe types by name, assembly and member declaration, while the others add records, arrays,
 * lists and dictionaries to one WriteGraph. Values are built from the inside out: elements are
 * added first, and the WriteValue returned for each goes into the record that holds it. Layouts,
 * array shapes and comparers are cached by type name in the builder, so a name has to mean the
 * same type throughout one graph.
 */
#include "player/storage/GraphBuilder.h"

namespace ravenmark {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::WriteLayout;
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

// Names and types are pushed in step, so the same index in both lists describes one member. Record
// values must follow this order too, since they carry no names of their own.
WriteLayout LayoutOf(const std::string& className, const std::string& library,
                     const std::vector<StoredMember>& members) {
    WriteLayout layout{className, library, {}, {}, 0};
    for (const StoredMember& member : members) {
        layout.memberNames.emplace_back(member.name);
        layout.memberTypes.push_back(member.type.member);
    }
    return layout;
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
// An array belongs to its element's assembly, and its declaration depends on the element: strings
// and primitives have array forms of their own, while other elements are declared by class name.
// ArrayOf(Int32()) is named "System.Int32[]" and declared as a primitive array. The isArray flag
// is what later lets ArrayShapeOf recognise an array of arrays.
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

// The 64 bits come from ToBinary, the counterpart of the FromBinary that GraphView::Date reads
// them with.
WriteValue GraphBuilder::Date(DateTime time) {
    return WriteValue::Bits(PrimitiveType::DateTime, time.ToBinary());
}

const WriteLayout& GraphBuilder::GameLayout(const std::string& className,
                                            const std::vector<StoredMember>& members) {
    // This is a reference to the map's slot, so assigning to it fills the cache. A new slot starts
    // as null, which marks a layout not yet made. On later calls for the same name the members
    // argument is ignored, so callers must pass the same members each time.
    const WriteLayout*& layout = layouts_[className];
    if (!layout) layout = &graph_.AddLayout(LayoutOf(className, GameLibrary(), members));
    return *layout;
}

// Uses the same table as GameLayout and EnumValue but leaves the layout's library name empty,
// where theirs name an assembly.
const WriteLayout& GraphBuilder::SystemLayout(const std::string& className,
                                              const std::vector<StoredMember>& members) {
    const WriteLayout*& layout = layouts_[className];
    if (!layout) layout = &graph_.AddLayout(LayoutOf(className, "", members));
    return *layout;
}

// The final true makes the record inline, placed within its holder instead of being a separate
// object. The layout is cached under the enumeration's name, so a thousand values of one
// enumeration share one layout.
WriteValue GraphBuilder::EnumValue(const StoredType& type, int32_t value) {
    const WriteLayout*& layout = layouts_[type.name];
    if (!layout) layout = &graph_.AddLayout(LayoutOf(type.name, type.library, {{"value__", Int32()}}));
    const WriteValue member = WriteValue::Int32(value);
    return graph_.AddClass(*layout, std::span<const WriteValue>(&member, 1), true);
}

// Works out once per element type how its arrays are stored. References to the entries stay valid
// as the table grows, because an unordered_map does not move its elements on rehashing.
const GraphBuilder::ArrayShape& GraphBuilder::ArrayShapeOf(const StoredType& element) {
    auto [it, added] = arrays_.try_emplace(element.name);
    if (added) {
        ArrayShape& shape = it->second;
        shape.elementType = &graph_.AddType(element.member);
        shape.arrayType = nrbf::BinaryArrayType::Single;
        if (element.member.binaryType == BinaryType::String) {
            shape.shape = WriteObject::Shape::SingleString;
        } else if (element.member.binaryType == BinaryType::Primitive) {
            shape.shape = WriteObject::Shape::SinglePrimitive;
        } else {
            // Elements that are neither strings nor primitives need the general array record,
            // which states its own kind: Jagged when the elements are arrays themselves, as for
            // ArrayOf(Int32()), and Single otherwise.
            shape.shape = WriteObject::Shape::Binary;
            if (element.isArray) shape.arrayType = nrbf::BinaryArrayType::Jagged;
        }
    }
    return it->second;
}

WriteValue GraphBuilder::Array(const StoredType& element, std::span<const WriteValue> items) {
    const ArrayShape& shape = ArrayShapeOf(element);
    return graph_.AddArray(shape.shape, shape.arrayType, *shape.elementType, items);
}

// The shared empty array is made together with the layout, on the first list of an element type,
// even if that list has entries. Filling the entry touches the layout and array tables but not
// lists_, so the iterator stays valid.
const GraphBuilder::ListShape& GraphBuilder::ListShapeOf(const StoredType& element) {
    auto [it, added] = lists_.try_emplace(element.name);
    if (added) {
        const std::string name = ListOf(element).name;
        it->second.layout =
            &SystemLayout(name, {{"_items", ArrayOf(element)}, {"_size", Int32()}, {"_version", Int32()}});
        it->second.emptyItems = Array(element, {});
    }
    return it->second;
}

// The item array is exactly as long as the list, with no spare room, and _version is set to the
// count. Three items give an array of three, _size 3 and _version 3.
WriteValue GraphBuilder::List(const StoredType& element, std::span<const WriteValue> items) {
    const ListShape& shape = ListShapeOf(element);
    const auto size = static_cast<int32_t>(items.size());
    const WriteValue members[] = {items.empty() ? shape.emptyItems : Array(element, items),
                                  WriteValue::Int32(size), WriteValue::Int32(size)};
    return graph_.AddClass(*shape.layout, members);
}

// Gives the one comparer object shared by the dictionaries with this key type. It has no members,
// so its class name carries all its information.
WriteValue GraphBuilder::Comparer(const StoredType& key) {
    auto [it, added] = comparers_.try_emplace(key.name);
    if (added) {
        // A key type from outside the base library is taken to be an enumeration. A game class
        // used as a key would get the enumeration comparer as well.
        const bool isEnum = key.library != BaseLibrary();
        const std::string name = std::string("System.Collections.Generic.") +
                                 (isEnum ? "EnumEqualityComparer`1" : "GenericEqualityComparer`1") + "[[" +
                                 key.Qualified() + "]]";
        it->second = graph_.AddClass(SystemLayout(name, {}), {});
    }
    return it->second;
}

// Cached by key type name and then by value type name, so two dictionary types with the same keys
// have separate shapes but one comparer.
const GraphBuilder::DictionaryShape& GraphBuilder::DictionaryShapeOf(const StoredType& key,
                                                                     const StoredType& value) {
    auto [it, added] = dictionaries_[key.name].try_emplace(value.name);
    DictionaryShape& shape = it->second;
    if (added) {
        const std::string name = DictionaryOf(key, value).name;
        // The comparer has to be added first, because the declared type of the Comparer member is
        // read back from that object's class name.
        shape.comparer = Comparer(key);
        const StoredType comparer = SystemClassType(graph_.Object(shape.comparer).layout->className);
        const StoredType pair = PairOf(key, value);
        // The two shapes of one dictionary class have different members, so each has its own
        // metadata: the empty one is the same class name without the pair array.
        WriteLayout filled = LayoutOf(name, "",
                                      {{"Version", Int32()},
                                       {"Comparer", comparer},
                                       {"HashSize", Int32()},
                                       {"KeyValuePairs", ArrayOf(pair)}});
        WriteLayout empty =
            LayoutOf(name, "", {{"Version", Int32()}, {"Comparer", comparer}, {"HashSize", Int32()}});
        // These go straight to AddLayout because SystemLayout keeps one layout per class name and
        // would return the filled layout for the empty one.
        shape.filled = &graph_.AddLayout(std::move(filled));
        shape.empty = &graph_.AddLayout(std::move(empty));
        shape.pair = &graph_.AddLayout(LayoutOf(pair.name, "", {{"key", key}, {"value", value}}));
        shape.pairs = ArrayShapeOf(pair);
    }
    return shape;
}

// Version is set to the number of entries. Five pairs give Version 5 and HashSize 7; no pairs give
// 0 for both and no pair array. Pairs are written in the order given and keys are not compared, so
// distinct keys are up to the caller.
WriteValue GraphBuilder::Dictionary(const StoredType& key, const StoredType& value,
                                    std::span<const std::pair<WriteValue, WriteValue>> pairs) {
    const DictionaryShape& shape = DictionaryShapeOf(key, value);
    const auto count = static_cast<int32_t>(pairs.size());
    if (pairs.empty()) {
        const WriteValue members[] = {WriteValue::Int32(0), shape.comparer, WriteValue::Int32(0)};
        return graph_.AddClass(*shape.empty, members);
    }
    std::vector<WriteValue> elements;
    elements.reserve(pairs.size());
    for (const auto& [k, v] : pairs) {
        const WriteValue pair[] = {k, v};
        // Pairs are value types in the other runtime, so they are added inline like enumeration
        // values.
        elements.push_back(graph_.AddClass(*shape.pair, pair, true));
    }
    const WriteValue array =
        graph_.AddArray(shape.pairs.shape, shape.pairs.arrayType, *shape.pairs.elementType, elements);
    const WriteValue members[] = {WriteValue::Int32(count), shape.comparer,
                                  WriteValue::Int32(HashSizeFor(pairs.size())), array};
    return graph_.AddClass(*shape.filled, members);
}

// A count of 8 gives 11, and a count equal to a prime gives that prime. Zero gives 3, though
// Dictionary does not ask for an empty one.
int32_t GraphBuilder::HashSizeFor(size_t count) {
    static const int32_t primes[] = {3,    7,    11,   17,   23,   29,   37,   47,   59,   71,   89,   107,
                                     131,  163,  197,  239,  293,  353,  431,  521,  631,  761,  919,  1103,
                                     1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103};
    for (int32_t prime : primes)
        if (static_cast<size_t>(prime) >= count) return prime;
    // Past the table, odd numbers are tried from the count upwards, so odd divisors up to the
    // square root are enough. For 10104 the search passes 10105 (5), 10107 (3) and 10109 (11) and
    // returns 10111.
    for (auto candidate = static_cast<int32_t>(count | 1);; candidate += 2) {
        bool prime = true;
        for (int32_t d = 3; d * d <= candidate && prime; d += 2)
            prime = candidate % d != 0;
        if (prime) return candidate;
    }
}

}  // namespace ravenmark
