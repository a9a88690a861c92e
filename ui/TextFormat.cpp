/*
 * Copies the format in one pass and puts values in place of numbered braces; inserted values are
 * not scanned again.
 */
#include "ui/TextFormat.h"

namespace ravenmark {

std::string FormatText(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
        if (close != std::string::npos) {
            const std::string number = format.substr(i + 1, close - i - 1);
            // The digit test keeps stoul from throwing on "{}" or "{name}", which are copied as
            // they stand.
            if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) {
                const size_t n = std::stoul(number);
                // An index without a value also stays: "{0}-{1}" with the single value "a" gives
                // "a-{1}".
                if (n < values.size()) {
                    out += values[n];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace ravenmark
