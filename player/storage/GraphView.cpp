/*
 * Reads typed values out of a parsed stream document and throws StoredDataError with the field
 * path when something does not fit. A caller starts from RootValue, gets a record with Class,
 * picks its members with Member and converts each with the reader for its type. References are
 * followed through Resolve, so a missing object is caught in one place. Collections and texts are
 * charged to two running totals in the view, so one view should serve one whole read of a
 * document.
 */
#include "player/storage/GraphView.h"

#include "player/storage/StoredDataError.h"

namespace ravenmark {

using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;

// An exact match is tried first, then one of two looser rules, chosen by whether the expected name
// has a dot. Names with a bracket are kept out of the game class rule, since their last dot may
// lie inside type arguments or an assembly version.
bool NamesClass(const std::string& stored, const std::string& expected) {
    if (stored == expected) return true;
    if (expected.find('.') == std::string::npos) {
        // A game class, written with whatever namespace its writer gave it.
        const size_t dot = stored.rfind('.');
        return dot != std::string::npos && stored.find('[') == std::string::npos &&
               stored.compare(dot + 1, std::string::npos, expected) == 0;
    }
    // The character after the expected name must be the bracket that opens the type arguments.
    // "List`1" therefore does not match a stored "List`10[[", where the next character is 0.
    return stored.size() > expected.size() && stored.compare(0, expected.size(), expected) == 0 &&
           stored[expected.size()] == '[' && expected.find('`') != std::string::npos;
}

// Builds the text from the root down by recursion. An index is appended without a dot and a root
// name has none before it, so the parts root, items, 3 and uid give "root.items[3].uid".
std::string FieldPath::str() const {
    std::string text = parent_ ? parent_->str() : std::string();
    if (index_ != kNoIndex) return text + "[" + std::to_string(index_) + "]";
    if (parent_) text += '.';
    return text.append(name_);
}

// Null is not a reference and fails here, so readers that give null a meaning of their own test
// for it before calling.
const Object& GraphView::Resolve(const Value& value, const FieldPath& where) const {
    if (value.kind != Value::Kind::Reference) throw StoredDataError(where + ": expected an object");
    const Object* object = document_.Find(value.ref);
    if (!object)
        throw StoredDataError(where + ": reference to object " + std::to_string(value.ref) +
                              " that the stream lacks");
    return *object;
}

// Wraps the root's id as an ordinary reference, so the root passes the same checks as a nested
// object.
Value GraphView::RootValue() const {
    Value root;
    root.kind = Value::Kind::Reference;
    root.ref = document_.rootId;
    return root;
}

const Object& GraphView::AnyClass(const Value& value, const FieldPath& where) const {
    if (value.IsNull()) throw StoredDataError(where + ": is null");
    const Object& object = Resolve(value, where);
    if (object.kind != Object::Kind::Class) throw StoredDataError(where + ": expected a class record");
    return object;
}

const Object& GraphView::Class(const Value& value, const std::string& className,
                               const FieldPath& where) const {
    const Object& object = AnyClass(value, where);
    if (!NamesClass(object.ClassName(), className))
        throw StoredDataError(where + ": expected " + className + ", found " + object.ClassName());
    return object;
}

// The record's values lie together in the document in the order of its layout's names, so the name
// at index i belongs to the value at firstValue + i. The pointer leads into the document. Without
// optional the result is never null, which is why callers dereference it directly.
const Value* GraphView::Member(const Object& object, std::string_view name, const FieldPath& where,
                               bool optional) const {
    const auto& names = object.layout->memberNames;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return &document_.values[object.firstValue + i];
    if (optional) return nullptr;
    throw StoredDataError((where / name) + ": missing from " + object.ClassName());
}

// The type must match exactly, with no widening: an Int32 stored where an Int64 is expected is an
// error.
const Value& GraphView::Primitive(const Value& value, PrimitiveType type, const char* typeName,
                                  const FieldPath& where) const {
    if (value.kind != Value::Kind::Primitive || value.primitive != type)
        throw StoredDataError(where + ": expected " + typeName);
    return value;
}

bool GraphView::Bool(const Value& value, const FieldPath& where) const {
    return Primitive(value, PrimitiveType::Boolean, "a Boolean", where).bits != 0;
}

// Only the low 32 bits count, reinterpreted as signed, so 0xFFFFFFFF reads as -1 whatever the
// upper half holds.
int32_t GraphView::Int32(const Value& value, const FieldPath& where) const {
    return static_cast<int32_t>(
        static_cast<uint32_t>(Primitive(value, PrimitiveType::Int32, "an Int32", where).bits));
}

int64_t GraphView::Int64(const Value& value, const FieldPath& where) const {
    return static_cast<int64_t>(Primitive(value, PrimitiveType::Int64, "an Int64", where).bits);
}

// The bits come from the stream, so the decoded ticks and kind are checked before the date is
// handed on. Kinds 0 to 2 are accepted.
DateTime GraphView::Date(const Value& value, const FieldPath& where) const {
    const DateTime time =
        DateTime::FromBinary(Primitive(value, PrimitiveType::DateTime, "a DateTime", where).bits);
    if (time.ticks > DateTime::MaxTicks) throw StoredDataError(where + ": date-time ticks out of range");
    if (static_cast<int32_t>(time.kind) > 2) throw StoredDataError(where + ": unknown date-time kind");
    return time;
}

// Each read is charged, even of a string object read before, because callers may copy the text
// each time. The total never passes the limit, so the subtraction cannot wrap: with a limit of 100
// and 90 used, 10 more bytes pass and 11 fail. The returned view points into the document.
std::string_view GraphView::Text(const Value& value, const FieldPath& where) const {
    const Object& object = Resolve(value, where);
    if (object.kind != Object::Kind::String) throw StoredDataError(where + ": expected a string");
    if (object.text.size() > limits_.maxTextBytes - textBytes_)
        throw StoredDataError(where + ": the stored texts expand to more than " +
                              std::to_string(limits_.maxTextBytes) + " bytes");
    textBytes_ += object.text.size();
    return object.text;
}

std::string GraphView::String(const Value& value, const FieldPath& where) const {
    if (value.IsNull()) return "";
    return std::string(Text(value, where));
}

NullableString GraphView::NullableText(const Value& value, const FieldPath& where) const {
    if (value.IsNull()) return NullableString::Null();
    return std::string(Text(value, where));
}

// The number is returned as stored, without checking that the enumeration defines it. A primitive
// of another type than Int32 is refused.
int32_t GraphView::Enum(const Value& value, const std::string& enumName, const FieldPath& where) const {
    if (value.kind == Value::Kind::Primitive) return Int32(value, where);
    const Object& record = Class(value, enumName, where);
    return Int32(*Member(record, "value__", where), where / "value__");
}

// The first check is the caller's limit for this one collection, the second the total for the
// view. Nothing is added when either fails, so elements_ stays within its limit and the
// subtraction cannot wrap.
void GraphView::CountElements(size_t count, size_t maxCount, const FieldPath& where) const {
    if (count > maxCount)
        throw StoredDataError(where + ": " + std::to_string(count) + " entries, more than the " +
                              std::to_string(maxCount) + " it can hold");
    if (count > limits_.maxElements - elements_)
        throw StoredDataError(where + ": the stored collections expand to more than " +
                              std::to_string(limits_.maxElements) + " entries");
    elements_ += count;
}

std::span<const Value> GraphView::ArrayElements(const Value& value, size_t maxCount,
                                                const FieldPath& where) const {
    if (value.IsNull()) return {};
    const Object& array = Resolve(value, where);
    if (array.kind != Object::Kind::Array || array.rank != 1)
        throw StoredDataError(where + ": expected a one-dimensional array");
    CountElements(array.valueCount, maxCount, where);
    return document_.ValuesOf(array);
}

std::vector<NullableString> GraphView::StringArray(const Value& value, size_t maxCount,
                                                   const FieldPath& where) const {
    std::vector<NullableString> texts;
    const std::span<const Value> elements = ArrayElements(value, maxCount, where);
    // Space is reserved only after ArrayElements has accepted the count, so the stream cannot
    // force a larger allocation than maxCount allows.
    texts.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        texts.push_back(NullableText(elements[i], where[i]));
    return texts;
}

// A null array reads as empty, but a null element is an error, unlike in StringArray, where it
// stays null.
std::vector<int32_t> GraphView::Int32Array(const Value& value, size_t maxCount,
                                           const FieldPath& where) const {
    std::vector<int32_t> numbers;
    const std::span<const Value> elements = ArrayElements(value, maxCount, where);
    numbers.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        numbers.push_back(Int32(elements[i], where[i]));
    return numbers;
}

// Only _size entries are returned and charged. With an item array of 8 and _size 5, the caller
// gets the first five values and the total grows by five.
std::span<const Value> GraphView::List(const Value& value, size_t maxCount, const FieldPath& where) const {
    if (value.IsNull()) return {};
    const Object& list = Class(value, "System.Collections.Generic.List`1", where);
    const int32_t size = Int32(*Member(list, "_size", where), where / "_size");
    // Refused before the casts to size_t below, which would turn -1 into a huge count.
    if (size < 0) throw StoredDataError(where + "._size: " + std::to_string(size) + " is negative");
    // The item array has room beyond _size; only the entries are counted.
    const Value* items = Member(list, "_items", where);
    // Kept as a named variable because several statements use it. It points to where, which
    // outlives it.
    const FieldPath itemsAt = where / "_items";
    if (items->IsNull()) {
        if (size != 0) throw StoredDataError(itemsAt + ": null in a list of " + std::to_string(size));
        return {};
    }
    const Object& array = Resolve(*items, itemsAt);
    if (array.kind != Object::Kind::Array || array.rank != 1)
        throw StoredDataError(itemsAt + ": expected a one-dimensional array");
    if (static_cast<size_t>(size) > array.valueCount)
        throw StoredDataError(where + "._size: " + std::to_string(size) + " is outside the item array of " +
                              std::to_string(array.valueCount));
    CountElements(static_cast<size_t>(size), maxCount, where);
    return document_.ValuesOf(array).first(static_cast<size_t>(size));
}

// Version and HashSize are not read; the length of the pair array alone decides the count.
// Repeated keys come back as separate pairs, for the caller to deal with. The pointers lead into
// the document and are valid as long as it is.
std::vector<std::pair<const Value*, const Value*>> GraphView::Dictionary(const Value& value, size_t maxCount,
                                                                         const FieldPath& where) const {
    std::vector<std::pair<const Value*, const Value*>> pairs;
    if (value.IsNull()) return pairs;
    const Object& dictionary = Class(value, "System.Collections.Generic.Dictionary`2", where);
    const Value* stored = Member(dictionary, "KeyValuePairs", where, true);
    // A dictionary written empty has no KeyValuePairs member, so its absence means no entries and
    // is not an error.
    if (!stored) return pairs;
    const std::span<const Value> elements = ArrayElements(*stored, maxCount, where / "KeyValuePairs");
    pairs.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const FieldPath at = where[i];
        // Each element must be a pair record, so a null element throws. Its path puts the index
        // right after the dictionary's own name, without KeyValuePairs.
        const Object& pair = Class(elements[i], "System.Collections.Generic.KeyValuePair`2", at);
        pairs.emplace_back(Member(pair, "key", at), Member(pair, "value", at));
    }
    return pairs;
}

}  // namespace ravenmark
