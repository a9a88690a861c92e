/*
 * Does the untemplated work of the record reader: it checks single JSON values, words their
 * problems and builds the matching schema fragments. ReadValue calls ReadInteger first, then
 * CheckRange or CheckEnum, and stores a value only when both pass; DescribeValue takes the same
 * limits and rules to the Describe functions. Problems go through the FieldReader at hand, which
 * supplies the file and path. In check mode that reader also remembers the names it was asked for,
 * so ReportUnknownFields has to come after the record's fields are read.
 */
#include "data/json/FieldReader.h"

#include <algorithm>
#include <charconv>

namespace ravenmark {

namespace {

// An integral number without a fraction ("100"), any other as the shortest decimal.
std::string NumberText(double number) {
    // Under 1e15 a whole double converts to int64_t exactly, so 100.0 prints as "100" while 0.5
    // takes the decimal path.
    if (std::trunc(number) == number && std::fabs(number) < 1e15) return std::to_string(int64_t(number));
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

SchemaJson NumberJson(double number) {
    if (std::trunc(number) == number && std::fabs(number) < 1e15) return int64_t(number);
    return number;
}

}  // namespace

std::string EnumList::Ranges() const {
    std::vector<int64_t> sorted;
    for (const auto& entry : values)
        sorted.push_back(entry.first);
    // Runs are found between neighbours, so values declared out of order must be sorted first.
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    for (size_t i = 0; i < sorted.size();) {
        size_t j = i;
        // Extends the run while the next value is one higher: 0, 1, 2, 100, 101 becomes "0 to 2,
        // 100 to 101", and a lone value prints without "to".
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1)
            ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(sorted[i]);
        if (j > i) text += " to " + std::to_string(sorted[j]);
        i = j + 1;
    }
    return text;
}

std::string EnumList::Listing() const {
    std::string text;
    for (const auto& [value, valueName] : values)
        text += (text.empty() ? "" : ", ") + valueName + " " + std::to_string(value);
    return text;
}

// Selects by value, not by position, with both ends included; a range that matches nothing gives
// an empty list.
EnumList EnumList::Between(int64_t first, int64_t last, std::string subsetName) const {
    EnumList subset{std::move(subsetName), {}};
    for (const auto& entry : values)
        if (entry.first >= first && entry.first <= last) subset.values.push_back(entry);
    return subset;
}

namespace enum_detail {
std::string LastName(const char* qualified) {
    std::string name = qualified;
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace enum_detail

void FieldReader::ReportUnknownFields(const std::string& recordName, bool tagged) const {
    if (!strict() || !json_ || !json_->is_object()) return;
    for (const auto& [key, value] : json_->items()) {
        if (tagged && key == "$type") continue;
        if (std::find(read_.begin(), read_.end(), key) == read_.end())
            Report(key, "unknown field of " + recordName);
    }
}

void FieldReader::AddToSchema(const char* name, SchemaJson schema, bool required) {
    (*schema_)["properties"][name] = std::move(schema);
    // The first push_back turns the absent "required" into an array, so a record without required
    // fields has no such key.
    if (required) (*schema_)["required"].push_back(name);
}

namespace record_detail {

// Needs a reader that holds a value, since a failure names the kind found; a describing reader has
// none.
bool Expect(bool ok, const FieldReader& at, const char* expected) {
    if (!ok) at.Report(std::string("expected ") + expected + ", found " + JsonKindName(*at.json()));
    return ok;
}

bool CheckRange(double number, const FieldRule& rule, const FieldReader& at) {
    const bool low = rule.minimum && number < *rule.minimum;
    const bool high = rule.maximum && number > *rule.maximum;
    if (!low && !high) return true;
    if (rule.minimum && rule.maximum)
        at.Report("value " + NumberText(number) + " is outside " + NumberText(*rule.minimum) + " to " +
                  NumberText(*rule.maximum));
    else if (low)
        at.Report("value " + NumberText(number) + " is below " + NumberText(*rule.minimum));
    else
        at.Report("value " + NumberText(number) + " is above " + NumberText(*rule.maximum));
    return false;
}

// A whole number written with a fraction part is accepted: 3.0 reads as 3, while 3.5 is reported.
// On failure `out` is untouched.
bool ReadInteger(const FieldReader& at, int64_t least, int64_t most, int64_t& out) {
    const Json& value = *at.json();
    if (!Expect(value.is_number(), at, "an integer")) return false;
    bool fits = true;
    int64_t read = 0;
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) != number) {
            at.Report("expected an integer, found " + value.dump());
            return false;
        }
        fits = number >= double(least) && number <= double(most);
        if (fits) read = static_cast<int64_t>(number);
    } else if (value.is_number_unsigned()) {
        // Comparing as uint64_t keeps a number beyond the int64_t maximum from turning negative.
        // `least` is not tested here, so it must be 0 or lower.
        const uint64_t number = value.get<uint64_t>();
        fits = number <= uint64_t(most);
        if (fits) read = static_cast<int64_t>(number);
    } else {
        read = value.get<int64_t>();
        fits = read >= least && read <= most;
    }
    if (!fits) {
        at.Report("value " + value.dump() + " does not fit the field (" + std::to_string(least) + " to " +
                  std::to_string(most) + ")");
        return false;
    }
    out = read;
    return true;
}

bool CheckEnum(int64_t raw, const EnumList& list, const FieldReader& at) {
    if (list.Has(raw)) return true;
    const bool vowel =
        !list.name.empty() && std::string("AEIOUaeiou").find(list.name[0]) != std::string::npos;
    std::string message = "value " + std::to_string(raw) + " is not " + (vowel ? "an " : "a ") + list.name +
                          " (" + list.Ranges() + ")";
    // A short enumeration such as GradeType is listed in full after its range "0 to 4"; StatType
    // has more than 12 values and shows only the range.
    if (list.values.size() <= 12) message += ": " + list.Listing();
    at.Report(std::move(message));
    return false;
}

SchemaJson DescribeInteger(int64_t least, int64_t most, const FieldRule& rule) {
    int64_t minimum = least;
    int64_t maximum = most;
    // Rounds inward and keeps the narrower of type and rule: limits of 0.5 and 4.5 become 1 and 4.
    if (rule.minimum) minimum = std::max(minimum, static_cast<int64_t>(std::ceil(*rule.minimum)));
    if (rule.maximum) maximum = std::min(maximum, static_cast<int64_t>(std::floor(*rule.maximum)));
    return {{"type", "integer"}, {"minimum", minimum}, {"maximum", maximum}};
}

SchemaJson DescribeNumber(const FieldRule& rule) {
    SchemaJson schema = {{"type", "number"}};
    if (rule.minimum) schema["minimum"] = NumberJson(*rule.minimum);
    if (rule.maximum) schema["maximum"] = NumberJson(*rule.maximum);
    return schema;
}

SchemaJson DescribeEnum(const EnumList& list, SchemaDefs& defs) {
    SchemaJson values = SchemaJson::array();
    for (const auto& [value, valueName] : list.values)
        values.push_back({{"const", value}, {"title", valueName}});
    SchemaJson def = {{"title", list.name}, {"description", list.Listing()}, {"oneOf", values}};
    std::string key = "enum-" + list.name;
    std::replace(key.begin(), key.end(), ' ', '-');
    // Two enumerations of one name (nested in different classes) get their own definitions.
    std::string unique = key;
    // Stops at a free key or at an equal definition, which is then shared. A different enumeration
    // of the same name moves on to "-2", then "-3".
    for (int n = 2; defs.Has(unique) && defs.defs[unique] != def; ++n)
        unique = key + "-" + std::to_string(n);
    defs.defs[unique] = std::move(def);
    return SchemaDefs::Ref(unique);
}

// Widening 0.1f directly would give about 0.100000001; going through its shortest text gives the
// double 0.1 for the schema's default.
double ShortestDecimal(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    std::from_chars(buffer, result.ptr, shortest);
    return shortest;
}

}  // namespace record_detail

void RecordFields<BaseStat>::Read(FieldReader& r, BaseStat& stat) {
    r.Read("statType", stat.statType);
    // The base point is reached through accessors, so a local stands in for the field; starting
    // from the current value gives the describer its default.
    float point = stat.BasePoint();
    r.Read("basePoint", point);
    // Find is null for a missing key and while describing, so the setter runs only when the file
    // has the key.
    if (r.Find("basePoint")) stat.SetBasePoint(point);
}

void RecordFields<BaseStatModifyer>::Read(FieldReader& r, BaseStatModifyer& modifier) {
    r.Read("statModifyType", modifier.statModifyType);
    r.Read("statType", modifier.statType);
    r.Read("amount", modifier.amount);
}

}  // namespace ravenmark
