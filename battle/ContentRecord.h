#pragma once
// Reading authored battle records (behaviours, steps, effects) from JSON.
// A record's kind is named by its class name in the "$type" key; every other
// key is a field name. A key that a record lacks keeps the field's default.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace ravenmark {

// Bad content: what() reads "file: field: message".
class ContentError : public std::runtime_error {
  public:
    ContentError(const std::string& file, const std::string& field, const std::string& message)
        : std::runtime_error(file + ": " + field + ": " + message),
          file(file),
          field(field),
          message(message) {}
    std::string file, field, message;
};

// Walks the fields of one record. In collecting mode (no JSON) it only lists
// the field names, which is how the validator learns what a kind accepts.
class FieldReader {
  public:
    FieldReader(const nlohmann::json* record, std::string file, std::string path = "")
        : record_(record), file_(std::move(file)), path_(std::move(path)) {}

    template <typename T>
    void Read(const char* name, T& field) {
        names_.push_back(name);
        if (!record_ || !record_->is_object()) return;
        auto it = record_->find(name);
        if (it == record_->end() || it->is_null()) return;
        try {
            if constexpr (std::is_enum_v<T>) {
                field = static_cast<T>(it->template get<int32_t>());
            } else {
                field = it->template get<T>();
            }
        } catch (const nlohmann::json::exception&) {
            throw ContentError(file_, Path(name), "expected " + Expected<T>() + ", found " + it->dump());
        }
    }

    // A nested polymorphic record or list, read by `make`.
    template <typename Make>
    void ReadNested(const char* name, Make&& make) {
        names_.push_back(name);
        if (!record_ || !record_->is_object()) return;
        auto it = record_->find(name);
        if (it == record_->end() || it->is_null()) return;
        make(*it, Path(name));
    }

    const std::vector<std::string>& names() const { return names_; }
    const std::string& file() const { return file_; }
    std::string Path(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }

  private:
    template <typename T>
    static std::string Expected() {
        if constexpr (std::is_same_v<T, bool>)
            return "true or false";
        else if constexpr (std::is_same_v<T, std::string>)
            return "a string";
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            return "an integer";
        else if constexpr (std::is_floating_point_v<T>)
            return "a number";
        else
            return "a value";
    }

    const nlohmann::json* record_;
    std::string file_;
    std::string path_;
    std::vector<std::string> names_;
};

// The kinds of one polymorphic record family, by class name. Kinds register
// themselves with a static KindRegistrar in their own file.
template <typename Base>
class KindRegistry {
  public:
    using Factory = std::function<std::shared_ptr<Base>()>;

    static KindRegistry& Instance() {
        static KindRegistry registry;
        return registry;
    }

    void Register(const std::string& type, Factory factory) { factories_[type] = std::move(factory); }
    bool Knows(const std::string& type) const { return factories_.count(type) != 0; }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& entry : factories_)
            kinds.push_back(entry.first);
        return kinds;
    }

    // A fresh record of the kind with its defaults, or null.
    std::shared_ptr<Base> Make(const std::string& type) const {
        auto it = factories_.find(type);
        return it == factories_.end() ? nullptr : it->second();
    }

    // Builds the record named by `json["$type"]` (or `defaultType` without one) and reads its fields.
    std::shared_ptr<Base> Read(const nlohmann::json& json, const std::string& file, const std::string& path,
                               const std::string& defaultType = "") const {
        if (!json.is_object()) throw ContentError(file, path, "expected an object, found " + json.dump());
        std::string type = defaultType;
        if (auto it = json.find("$type"); it != json.end()) {
            if (!it->is_string()) throw ContentError(file, path + ".$type", "expected a class name");
            type = it->template get<std::string>();
        }
        std::shared_ptr<Base> record = Make(type);
        if (!record)
            throw ContentError(file, path.empty() ? "$type" : path + ".$type",
                               "unknown kind \"" + type + "\"");
        FieldReader reader(&json, file, path);
        record->ReadFields(reader);
        return record;
    }

    // The field names a kind accepts (for the validator).
    std::vector<std::string> FieldsOf(const std::string& type) const {
        std::shared_ptr<Base> record = Make(type);
        if (!record) return {};
        FieldReader collector(nullptr, "");
        record->ReadFields(collector);
        return collector.names();
    }

  private:
    std::map<std::string, Factory> factories_;
};

template <typename Base, typename Kind>
struct KindRegistrar {
    explicit KindRegistrar(const char* type) {
        KindRegistry<Base>::Instance().Register(type, [] { return std::make_shared<Kind>(); });
    }
};

}  // namespace ravenmark
