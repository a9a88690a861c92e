#pragma once
// Polymorphic content records. A record names its class in the "$type" key
// ({"$type": "MoneyDropLootData", "detailLootType": 0, "count": 500}); every
// other key is a field of that class. Each kind registers itself once, in its
// own file, with its schema; adding a kind is adding a registration.
#include <map>
#include <memory>
#include <string>

#include "data/json/Schema.h"

namespace ravenmark {

// Every registered kind of every family, class name to family name (the
// content checker and its messages read it).
std::map<std::string, std::string>& AllRecordKinds();

template <typename Base>
class RecordKinds {
  public:
    using Make = std::function<std::shared_ptr<Base>(const Json&, const ReadContext&)>;

    static void Register(const std::string& family, const std::string& type, Make make) {
        Family() = family;
        Kinds()[type] = std::move(make);
        AllRecordKinds()[type] = family;
    }

    // Registers Kind, read by SchemaOf<Kind>(); returns true so that it can
    // initialise a static: `const bool registered = RecordKinds<B>::Register<K>("B", "K");`
    template <typename Kind>
    static bool Register(const std::string& family, const std::string& type) {
        Register(family, type, [](const Json& json, const ReadContext& context) -> std::shared_ptr<Base> {
            auto record = std::make_shared<Kind>();
            SchemaOf<Kind>().Read(json, *record, context);
            return record;
        });
        return true;
    }

    static std::map<std::string, Make>& Kinds() {
        static std::map<std::string, Make> kinds;
        return kinds;
    }
    static std::string& Family() {
        static std::string family;
        return family;
    }
    static std::string KindList() {
        std::string list;
        for (const auto& entry : Kinds())
            list += (list.empty() ? "" : ", ") + entry.first;
        return list;
    }
};

template <typename Base>
void KindReader<Base>::Read(const Json& value, std::shared_ptr<Base>& out, const ReadContext& context) {
    using Kinds = RecordKinds<Base>;
    if (!value.is_object()) {
        context.ReportHere("expected an object, found " + JsonKindName(value));
        return;
    }
    auto tag = value.find("$type");
    if (tag == value.end() || !tag->is_string()) {
        context.Report("$type", "missing class name (one of: " + Kinds::KindList() + ")");
        return;
    }
    const std::string type = tag->get<std::string>();
    auto kind = Kinds::Kinds().find(type);
    if (kind == Kinds::Kinds().end()) {
        context.Report("$type", "unknown $type \"" + type + "\" (one of: " + Kinds::KindList() + ")");
        return;
    }
    out = kind->second(value, context);
}

}  // namespace ravenmark
