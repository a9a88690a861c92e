#pragma once
// The fields of a content record, by the names content files use. One schema
// per record type both reads the record and, in check mode, reports what a
// file says that the record does not have.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/json/JsonText.h"

namespace ravenmark {

template <typename T>
class Schema;

// The schema of a record type; each record type specialises it next to its definition.
template <typename T>
const Schema<T>& SchemaOf();

// Polymorphic records, read through the "$type" tag (KindRegistry.h).
template <typename Base>
struct KindReader {
    static void Read(const Json& value, std::shared_ptr<Base>& out, const ReadContext& context);
};

namespace json_detail {
template <typename U>
struct IsVector : std::false_type {};
template <typename U>
struct IsVector<std::vector<U>> : std::true_type {};
template <typename U>
struct IsSharedPtr : std::false_type {};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

inline bool ExpectKind(bool ok, const Json& value, const char* expected, const ReadContext& context) {
    if (!ok) context.ReportHere(std::string("expected ") + expected + ", found " + JsonKindName(value));
    return ok;
}

template <typename I>
void ReadInteger(const Json& value, I& out, const ReadContext& context) {
    if (!ExpectKind(value.is_number(), value, "an integer", context)) return;
    double number = value.get<double>();
    if (value.is_number_float() && std::trunc(number) != number) {
        context.ReportHere("expected an integer, found " + value.dump());
        return;
    }
    if (value.is_number_unsigned()
            ? value.get<uint64_t>() > uint64_t(std::numeric_limits<I>::max())
            : (value.is_number_integer() ? value.get<int64_t>() < int64_t(std::numeric_limits<I>::min()) ||
                                               value.get<int64_t>() > int64_t(std::numeric_limits<I>::max())
                                         : number < double(std::numeric_limits<I>::min()) ||
                                               number > double(std::numeric_limits<I>::max()))) {
        context.ReportHere("value " + value.dump() + " does not fit the field");
        return;
    }
    out = value.is_number_float() ? static_cast<I>(number) : static_cast<I>(value.get<int64_t>());
}
}  // namespace json_detail

// Reads one value of type U; a wrong JSON kind is reported and leaves `out` as it was.
template <typename U>
void ReadValue(const Json& value, U& out, const ReadContext& context) {
    using namespace json_detail;
    if constexpr (std::is_same_v<U, bool>) {
        if (ExpectKind(value.is_boolean(), value, "true or false", context)) out = value.get<bool>();
    } else if constexpr (std::is_integral_v<U>) {
        ReadInteger(value, out, context);
    } else if constexpr (std::is_floating_point_v<U>) {
        if (ExpectKind(value.is_number(), value, "a number", context))
            out = static_cast<U>(value.get<double>());
    } else if constexpr (std::is_same_v<U, std::string>) {
        if (ExpectKind(value.is_string(), value, "a text", context)) out = value.get<std::string>();
    } else if constexpr (std::is_enum_v<U>) {
        std::underlying_type_t<U> raw{};
        ReadInteger(value, raw, context);
        out = static_cast<U>(raw);
    } else if constexpr (IsVector<U>::value) {
        if (!ExpectKind(value.is_array(), value, "a list", context)) return;
        out.clear();
        out.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            out.emplace_back();
            ReadValue(value[i], out.back(), context.AtIndex(i));
        }
    } else if constexpr (IsSharedPtr<U>::value) {
        KindReader<typename U::element_type>::Read(value, out, context);
    } else {
        SchemaOf<U>().Read(value, out, context);
    }
}

template <typename T>
class Schema {
  public:
    using Reader = std::function<void(const Json&, T&, const ReadContext&)>;
    struct Field {
        std::string name;
        Reader read;
    };

    // A field read by the general rules of its C++ type (numbers, texts,
    // lists, nested records, tagged records).
    template <typename U>
    Schema& Add(std::string name, U T::*member) {
        return Custom(std::move(name), [member](const Json& value, T& record, const ReadContext& context) {
            ReadValue(value, record.*member, context);
        });
    }

    // An enumeration field whose valid stored values are first … last. The game
    // keeps any other integer as it is; the checker reports it.
    template <typename E>
    Schema& Enum(std::string name, E T::*member, E first, E last, std::string typeName) {
        return Custom(std::move(name), [member, first, last, typeName](const Json& value, T& record,
                                                                       const ReadContext& context) {
            ReadValue(value, record.*member, context);
            auto raw = static_cast<int64_t>(record.*member);
            if (context.strict() && value.is_number() && (raw < int64_t(first) || raw > int64_t(last)))
                context.ReportHere("value " + std::to_string(raw) + " is not a " + typeName + " (" +
                                   std::to_string(int64_t(first)) + " to " + std::to_string(int64_t(last)) +
                                   ")");
        });
    }

    Schema& Custom(std::string name, Reader read) {
        fields_.push_back({std::move(name), std::move(read)});
        return *this;
    }

    // Takes over every field of a base record (a kind of a polymorphic family).
    template <typename Base>
    Schema& Inherit(const Schema<Base>& base) {
        for (const auto& field : base.fields())
            Custom(field.name, [read = field.read](const Json& value, T& record, const ReadContext& context) {
                read(value, static_cast<Base&>(record), context);
            });
        return *this;
    }

    // Reads every key of `object` into `record`; a key the record lacks leaves
    // its field as it was. The "$type" tag belongs to the kind reader.
    void Read(const Json& object, T& record, const ReadContext& context) const {
        if (!json_detail::ExpectKind(object.is_object(), object, "an object", context)) return;
        for (const auto& [key, value] : object.items()) {
            if (key == "$type") continue;
            const Field* field = Find(key);
            if (field)
                field->read(value, record, context.At(key));
            else if (context.strict())
                context.Report(key, "unknown key");
        }
    }

    const Field* Find(const std::string& name) const {
        for (const Field& field : fields_)
            if (field.name == name) return &field;
        return nullptr;
    }
    const std::vector<Field>& fields() const { return fields_; }

  private:
    std::vector<Field> fields_;
};

}  // namespace ravenmark
