#pragma once
// A stream read into memory: every object by its id, references left as ids. Nothing here is
// built from the names in the stream beyond plain data, so reading foreign input is safe; the
// database readers then pick out the classes and fields they know.
//
// The document keeps the stream's bytes: strings are views into them, and every member and element
// value of every object lies in one array, each object holding its range.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "player/storage/nrbf/NrbfTypes.h"

namespace ravenmark::nrbf {

// A member or element value: null, an inline primitive, or a reference to an object by id
// (strings, arrays and class records, inline ones included, are all objects).
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    int32_t ref = 0;
    // The primitive's bytes, little-endian, zero-extended; for Char and Decimal, which have no fixed
    // size, where their text lies in the stream (offset << 32 | length).
    uint64_t bits = 0;

    bool IsNull() const { return kind == Kind::Null; }
};

struct ClassLayout {
    std::string name;
    std::string library;  // empty for system classes
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the record carried no types
};

struct Object {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    RecordType record = RecordType::ObjectNull;  // the record kind the object was read from
    BinaryArrayType arrayType = BinaryArrayType::Single;
    int32_t id = 0;
    int32_t rank = 0;                         // Array
    const ClassLayout* layout = nullptr;      // Class; owned by the document
    std::string_view text;                    // String; a view into the document's bytes
    MemberType elementType;                   // Array
    uint32_t firstValue = 0, valueCount = 0;  // Class members or array elements

    const std::string& ClassName() const;
};

class Document {
  public:
    int32_t rootId = 0;
    std::vector<uint8_t> bytes;
    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<std::unique_ptr<ClassLayout>> layouts;

    // The object of that id, or none.
    const Object* Find(int32_t id) const;
    // The object a value refers to; throws StoredDataError when the value is not a reference to
    // an existing object.
    const Object& Resolve(const Value& value, const std::string& where) const;
    const Object& Root() const;
    std::span<const Value> ValuesOf(const Object& object) const {
        return std::span<const Value>(values).subspan(object.firstValue, object.valueCount);
    }
    // The text of a Char or Decimal primitive, as written.
    std::string_view PrimitiveText(const Value& value) const;

    // Lists an object under its id; false when the id is taken.
    bool AddId(int32_t id, uint32_t index);

  private:
    // Ids are small numbers in the streams we meet (positive for referenced objects, negative for
    // value types written inline): those index these tables; any other id goes to the map.
    static constexpr uint32_t kDenseIds = 1u << 16;
    std::vector<uint32_t> positive_, negative_;  // index + 1, 0 for none
    std::unordered_map<int32_t, uint32_t> sparse_;
};

}  // namespace ravenmark::nrbf
