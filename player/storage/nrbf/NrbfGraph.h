#pragma once
// An object graph to be written: class records with typed members, arrays and strings. Objects
// shared by pointer are written once and referenced; strings are written once per text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/storage/nrbf/NrbfTypes.h"

namespace ravenmark::nrbf {

// A member's or element's declared type; `library` names the assembly of a Class type.
struct WriteType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
    std::string library;

    static WriteType Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, "", ""}; }
    static WriteType String() { return {BinaryType::String, PrimitiveType::None, "", ""}; }
    static WriteType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), ""};
    }
    static WriteType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
    static WriteType StringArray() { return {BinaryType::StringArray, PrimitiveType::None, "", ""}; }
    static WriteType PrimitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, "", ""}; }
};

struct WriteObject;

struct WriteValue {
    enum class Kind : uint8_t { Null, Primitive, String, Object, Inline };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    uint64_t bits = 0;
    std::string text;
    std::shared_ptr<const WriteObject> object;  // Object (referenced) and Inline (a value type)

    static WriteValue Null() { return {}; }
    static WriteValue Bits(PrimitiveType p, uint64_t bits) { return {Kind::Primitive, p, bits, "", nullptr}; }
    static WriteValue Bool(bool b) { return Bits(PrimitiveType::Boolean, b ? 1 : 0); }
    static WriteValue Int32(int32_t v) { return Bits(PrimitiveType::Int32, static_cast<uint32_t>(v)); }
    static WriteValue Int64(int64_t v) { return Bits(PrimitiveType::Int64, static_cast<uint64_t>(v)); }
    static WriteValue Text(std::string text) {
        return {Kind::String, PrimitiveType::None, 0, std::move(text), nullptr};
    }
    static WriteValue Ref(std::shared_ptr<const WriteObject> o) {
        return {Kind::Object, PrimitiveType::None, 0, "", std::move(o)};
    }
    static WriteValue Inline(std::shared_ptr<const WriteObject> o) {
        return {Kind::Inline, PrimitiveType::None, 0, "", std::move(o)};
    }
};

struct WriteMember {
    std::string name;
    WriteType type;
    WriteValue value;
};

struct WriteObject {
    enum class Shape : uint8_t { Class, SinglePrimitive, SingleString, SingleObject, Binary };
    Shape shape = Shape::Class;
    // Class: its name and library (empty for the base library's classes) and members.
    std::string className;
    std::string library;
    std::vector<WriteMember> members;
    // Arrays: the element type (SinglePrimitive: its primitive; Binary: any), the kind of a Binary
    // array (Single, or Jagged for arrays of arrays) and the elements.
    WriteType elementType;
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<WriteValue> elements;
};

}  // namespace ravenmark::nrbf
