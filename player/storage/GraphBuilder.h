#pragma once
// Builds the write graph of the player databases in the shapes the other runtime gives its base
// library's types: List`1 with _items/_size/_version, Dictionary`2 with its shared comparer and
// inline KeyValuePair`2 structs, enumeration values as inline records with one value__ member,
// date-times as inline 64-bit primitives.
#include <map>
#include <memory>
#include <string>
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
    static nrbf::WriteValue EnumValue(const StoredType& type, int32_t value);

    // A game class record; members are added in their stored order.
    std::shared_ptr<nrbf::WriteObject> NewGameObject(const std::string& className);
    static void Add(nrbf::WriteObject& object, const std::string& name, const StoredType& type,
                    nrbf::WriteValue value);

    nrbf::WriteValue List(const StoredType& element, std::vector<nrbf::WriteValue> items);
    nrbf::WriteValue Array(const StoredType& element, std::vector<nrbf::WriteValue> items);
    nrbf::WriteValue Dictionary(const StoredType& key, const StoredType& value,
                                std::vector<std::pair<nrbf::WriteValue, nrbf::WriteValue>> pairs);

    // The hash size the other runtime records for a dictionary of `count` entries: the smallest of
    // its primes not below the count. Zero would make that runtime drop every entry.
    static int32_t HashSizeFor(size_t count);

  private:
    std::shared_ptr<nrbf::WriteObject> Comparer(const StoredType& key);
    // Empty lists of one element type share one empty array, as the other runtime's do.
    std::map<std::string, std::shared_ptr<nrbf::WriteObject>> emptyArrays_;
    std::map<std::string, std::shared_ptr<nrbf::WriteObject>> comparers_;
};

}  // namespace ravenmark
