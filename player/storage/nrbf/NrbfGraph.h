#pragma once
// An object graph to be written: class records with typed members, arrays and strings. The graph
// owns its objects, layouts and values; values name objects by their place in it. Objects
// referenced from several places are written once and referenced; strings are written once per
// text.
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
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

// A class as the stream declares it: its name, its library (empty for the base library's classes)
// and its members. Records of one layout share the class metadata written with the first of them.
struct WriteLayout {
    std::string className;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<WriteType> memberTypes;
    uint32_t index = 0;  // its place in the graph
};

struct WriteValue {
    enum class Kind : uint8_t { Null, Primitive, String, Object, Inline };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    uint32_t object = 0;  // Object (referenced) and Inline (a value type): its place in the graph
    uint64_t bits = 0;
    std::string_view text;  // String: the text, which must outlive the writing

    static WriteValue Null() { return {}; }
    static WriteValue Bits(PrimitiveType p, uint64_t bits) { return {Kind::Primitive, p, 0, bits, {}}; }
    static WriteValue Bool(bool b) { return Bits(PrimitiveType::Boolean, b ? 1 : 0); }
    static WriteValue Int32(int32_t v) { return Bits(PrimitiveType::Int32, static_cast<uint32_t>(v)); }
    static WriteValue Int64(int64_t v) { return Bits(PrimitiveType::Int64, static_cast<uint64_t>(v)); }
    static WriteValue Text(std::string_view text) { return {Kind::String, PrimitiveType::None, 0, 0, text}; }
};

struct WriteObject {
    enum class Shape : uint8_t { Class, SinglePrimitive, SingleString, SingleObject, Binary };
    Shape shape = Shape::Class;
    BinaryArrayType arrayType = BinaryArrayType::Single;  // Binary: Single, or Jagged for arrays of arrays
    const WriteLayout* layout = nullptr;                  // Class
    const WriteType* elementType = nullptr;               // arrays
    uint32_t firstValue = 0, valueCount = 0;              // members or elements, in the graph's values
};

class WriteGraph {
  public:
    const WriteLayout& AddLayout(WriteLayout layout);
    const WriteType& AddType(WriteType type);
    // A text the graph keeps for as long as it lives.
    std::string_view KeepText(std::string text) { return texts_.emplace_back(std::move(text)); }

    // A class record of `layout` with one value per member, or an array; the value refers to it.
    WriteValue AddClass(const WriteLayout& layout, std::span<const WriteValue> members, bool inlined = false);
    WriteValue AddArray(WriteObject::Shape shape, BinaryArrayType arrayType, const WriteType& elementType,
                        std::span<const WriteValue> elements);

    const WriteObject& Object(const WriteValue& value) const { return objects_[value.object]; }
    std::span<const WriteValue> Values(const WriteObject& object) const {
        return std::span<const WriteValue>(values_).subspan(object.firstValue, object.valueCount);
    }
    // A member or element, to be changed in place.
    WriteValue& ValueAt(const WriteValue& object, size_t i) {
        return values_[objects_[object.object].firstValue + i];
    }

    size_t objectCount() const { return objects_.size(); }
    size_t layoutCount() const { return layouts_.size(); }
    size_t valueCount() const { return values_.size(); }

  private:
    WriteValue Add(WriteObject object, std::span<const WriteValue> values, WriteValue::Kind kind);

    std::vector<WriteObject> objects_;
    std::vector<WriteValue> values_;
    std::deque<WriteLayout> layouts_;
    std::deque<WriteType> types_;
    std::deque<std::string> texts_;
};

}  // namespace ravenmark::nrbf
