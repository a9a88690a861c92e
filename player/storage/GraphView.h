#pragma once
// Reads the player databases out of a stream document. It looks only for the classes and fields it
// knows, matched by name (a game class by its name, whatever its assembly; a base-library generic
// by its name before the type arguments), and walks the document by the databases' own shape, so
// cycles and shared objects in foreign input cannot make it loop. Every mismatch is a
// StoredDataError naming the field path.
//
// A small stream can refer to one large array or string from many places. The view hands out array
// elements without copying them, every collection is read with the most entries it may hold, and
// the view counts what it has handed out against ExpansionLimits, so what one database expands to
// stays bounded however the stream shares its objects.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "player/NullableString.h"
#include "player/storage/nrbf/NrbfDocument.h"

namespace ravenmark {

// The most that reading one stream may hand out, counted over every collection and string read.
struct ExpansionLimits {
    size_t maxElements = 1u << 22;
    size_t maxTextBytes = 64u << 20;
};

// Where a value stands in the stored data ("UserCharacterDatabase.characters[3].uid"), for the
// messages of errors: a chain of parts on the stack, spelt out only when something is wrong. A path
// refers to its parent, so a path made from a temporary lives only as long as the expression.
class FieldPath {
  public:
    FieldPath(const char* root) : name_(root) {}
    FieldPath(std::string_view root) : name_(root) {}
    FieldPath operator/(std::string_view field) const { return FieldPath(this, field, kNoIndex); }
    FieldPath operator[](size_t index) const { return FieldPath(this, {}, index); }
    std::string str() const;
    friend std::string operator+(const FieldPath& path, std::string_view text) {
        return path.str().append(text);
    }

  private:
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);
    FieldPath(const FieldPath* parent, std::string_view name, size_t index)
        : parent_(parent), name_(name), index_(index) {}
    const FieldPath* parent_ = nullptr;
    std::string_view name_;
    size_t index_ = kNoIndex;
};

class GraphView {
  public:
    explicit GraphView(const nrbf::Document& document, ExpansionLimits limits = {})
        : document_(document), limits_(limits) {}

    const nrbf::Document& document() const { return document_; }
    nrbf::Value RootValue() const;

    // The class record `value` refers to, which must be named `className`.
    const nrbf::Object& Class(const nrbf::Value& value, const std::string& className,
                              const FieldPath& where) const;
    // The class record, whatever its name.
    const nrbf::Object& AnyClass(const nrbf::Value& value, const FieldPath& where) const;
    // A member by name; members absent from the record are an error unless `optional`.
    const nrbf::Value* Member(const nrbf::Object& object, std::string_view name, const FieldPath& where,
                              bool optional = false) const;

    bool Bool(const nrbf::Value& value, const FieldPath& where) const;
    int32_t Int32(const nrbf::Value& value, const FieldPath& where) const;
    int64_t Int64(const nrbf::Value& value, const FieldPath& where) const;
    DateTime Date(const nrbf::Value& value, const FieldPath& where) const;
    // A string; null reads as the empty text.
    std::string String(const nrbf::Value& value, const FieldPath& where) const;
    // A string that keeps null as null.
    NullableString NullableText(const nrbf::Value& value, const FieldPath& where) const;
    // An enumeration value: an inline record of `enumName` with value__, or a plain 32-bit integer.
    int32_t Enum(const nrbf::Value& value, const std::string& enumName, const FieldPath& where) const;

    // Elements of a one-dimensional array of at most `maxCount` (null reads as empty). The
    // elements stay in the document.
    std::span<const nrbf::Value> ArrayElements(const nrbf::Value& value, size_t maxCount,
                                               const FieldPath& where) const;
    std::vector<NullableString> StringArray(const nrbf::Value& value, size_t maxCount,
                                            const FieldPath& where) const;
    std::vector<int32_t> Int32Array(const nrbf::Value& value, size_t maxCount, const FieldPath& where) const;

    // The first _size elements of a List`1 of at most `maxCount` (null reads as empty).
    std::span<const nrbf::Value> List(const nrbf::Value& value, size_t maxCount,
                                      const FieldPath& where) const;
    // The key-value pairs of a Dictionary`2 of at most `maxCount`, in stored order (null reads as empty).
    std::vector<std::pair<const nrbf::Value*, const nrbf::Value*>> Dictionary(const nrbf::Value& value,
                                                                              size_t maxCount,
                                                                              const FieldPath& where) const;

  private:
    const nrbf::Value& Primitive(const nrbf::Value& value, nrbf::PrimitiveType type, const char* typeName,
                                 const FieldPath& where) const;
    std::string_view Text(const nrbf::Value& value, const FieldPath& where) const;
    const nrbf::Object& Resolve(const nrbf::Value& value, const FieldPath& where) const;
    void CountElements(size_t count, size_t maxCount, const FieldPath& where) const;

    const nrbf::Document& document_;
    ExpansionLimits limits_;
    mutable size_t elements_ = 0;
    mutable size_t textBytes_ = 0;
};

// Whether a stored class name names `expected`. A base-library class is named in full, or for a
// generic by its name before the type arguments ("System.Collections.Generic.List`1"); a game class
// by its name after any namespace ("Studio.Data.UserInfoDatabase" names "UserInfoDatabase").
bool NamesClass(const std::string& stored, const std::string& expected);

}  // namespace ravenmark
