#pragma once
// Builds the write graph of the player databases in the shapes the other runtime gives its base
// library's types: List`1 with _items/_size/_version, Dictionary`2 with its shared comparer and
// inline KeyValuePair`2 structs, enumeration values as inline records with one value__ member,
// date-times as inline 64-bit primitives.
//
// Each class layout, element type and comparer is made once per graph, the first time it is asked
// for, so building a record costs its values only.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "player/storage/nrbf/NrbfGraph.h"

namespace ravenmark {

// A type as the stream names it: its full name, its assembly and how a member of it is declared.
struct StoredType {
    std::string name;
    std::string library;
    nrbf::WriteType member;
    bool isArray = false;

    std::string Qualified() const { return name + ", " + library; }
};

// A member of a game class: its field name and type.
struct StoredMember {
    const char* name;
    StoredType type;
};

class GraphBuilder {
  public:
    static const std::string& BaseLibrary();
    // The assembly name we write for the game's own classes; readers match classes by name only.
    static const std::string& GameLibrary();

    static StoredType Bool();
    static StoredType Int32();
    static StoredType Int64();
    static StoredType String();
    static StoredType DateTimeType();
    static StoredType Enum(const std::string& name);
    static StoredType GameClass(const std::string& name);
    static StoredType ListOf(const StoredType& element);
    static StoredType DictionaryOf(const StoredType& key, const StoredType& value);
    static StoredType ArrayOf(const StoredType& element);
    static StoredType PairOf(const StoredType& key, const StoredType& value);

    static nrbf::WriteValue Date(DateTime time);

    nrbf::WriteGraph& graph() { return graph_; }

    // The layout of a game class, made on the first call for that class name.
    const nrbf::WriteLayout& GameLayout(const std::string& className,
                                        const std::vector<StoredMember>& members);
    // A game class record of that layout, its members' values in their stored order.
    nrbf::WriteValue Record(const nrbf::WriteLayout& layout, std::span<const nrbf::WriteValue> members) {
        return graph_.AddClass(layout, members);
    }
    nrbf::WriteValue Record(const nrbf::WriteLayout& layout,
                            std::initializer_list<nrbf::WriteValue> members) {
        return graph_.AddClass(layout, std::span<const nrbf::WriteValue>(members.begin(), members.size()));
    }
    nrbf::WriteValue EnumValue(const StoredType& type, int32_t value);

    nrbf::WriteValue List(const StoredType& element, std::span<const nrbf::WriteValue> items);
    nrbf::WriteValue Array(const StoredType& element, std::span<const nrbf::WriteValue> items);
    nrbf::WriteValue Dictionary(const StoredType& key, const StoredType& value,
                                std::span<const std::pair<nrbf::WriteValue, nrbf::WriteValue>> pairs);

    // The hash size the other runtime records for a dictionary of `count` entries: the smallest of
    // its primes not below the count. Zero would make that runtime drop every entry.
    static int32_t HashSizeFor(size_t count);

  private:
    struct ArrayShape {
        nrbf::WriteObject::Shape shape;
        nrbf::BinaryArrayType arrayType;
        const nrbf::WriteType* elementType;
    };
    struct ListShape {
        const nrbf::WriteLayout* layout;
        nrbf::WriteValue emptyItems;  // empty lists of one element type share one empty array
    };
    struct DictionaryShape {
        const nrbf::WriteLayout* filled;
        const nrbf::WriteLayout* empty;  // a dictionary that never held an entry has no pair array
        const nrbf::WriteLayout* pair;
        nrbf::WriteValue comparer;
        ArrayShape pairs;
    };

    const nrbf::WriteLayout& SystemLayout(const std::string& className,
                                          const std::vector<StoredMember>& members);
    const ArrayShape& ArrayShapeOf(const StoredType& element);
    const ListShape& ListShapeOf(const StoredType& element);
    const DictionaryShape& DictionaryShapeOf(const StoredType& key, const StoredType& value);
    nrbf::WriteValue Comparer(const StoredType& key);

    nrbf::WriteGraph graph_;
    std::unordered_map<std::string, const nrbf::WriteLayout*> layouts_;  // by class name
    std::unordered_map<std::string, ArrayShape> arrays_;                 // by element type name
    std::unordered_map<std::string, ListShape> lists_;                   // by element type name
    std::unordered_map<std::string, std::unordered_map<std::string, DictionaryShape>> dictionaries_;
    std::unordered_map<std::string, nrbf::WriteValue> comparers_;  // by key type name
};

}  // namespace ravenmark
