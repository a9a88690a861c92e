#pragma once
// A stream read into memory: every object by its id, references left as ids. Nothing here is
// built from the names in the stream beyond plain data, so reading foreign input is safe; the
// database readers then pick out the classes and fields they know.
#include <cstdint>
#include <memory>
#include <string>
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
    uint64_t bits = 0;  // the primitive's bytes, little-endian, zero-extended
    std::string text;   // Char and Decimal primitives, as written
    int32_t ref = 0;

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
    int32_t id = 0;
    std::shared_ptr<const ClassLayout> layout;   // Class
    std::string text;                            // String
    MemberType elementType;                      // Array
    RecordType record = RecordType::ObjectNull;  // the record kind the object was read from
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<int32_t> lengths;  // Array: one per rank
    std::vector<Value> values;     // Class members or array elements

    const std::string& ClassName() const;
};

struct Document {
    int32_t rootId = 0;
    std::unordered_map<int32_t, Object> objects;

    // The object a value refers to; throws StoredDataError when the value is not a reference to
    // an existing object.
    const Object& Resolve(const Value& value, const std::string& where) const;
    const Object& Root() const;
};

}  // namespace ravenmark::nrbf
