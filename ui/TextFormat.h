#pragma once
// Fills "{0}", "{1}", ... of an interface text with values, as the design writes its formats.
#include <string>
#include <type_traits>
#include <vector>

namespace ravenmark {

std::string FormatText(const std::string& format, const std::vector<std::string>& values);

template <typename... Values>
std::string FormatText(const std::string& format, const Values&... values) {
    auto text = [](const auto& v) {
        if constexpr (std::is_convertible_v<decltype(v), std::string>)
            return std::string(v);
        else
            return std::to_string(v);
    };
    return FormatText(format, std::vector<std::string>{text(values)...});
}

}  // namespace ravenmark
