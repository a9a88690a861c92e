#include "platform/Log.h"

#include <algorithm>

namespace ravenmark {

void DebugLog::Write(std::string line) {
    // One line per entry: embedded line breaks would break readers that split on them.
    std::replace(line.begin(), line.end(), '\n', ' ');
    if (sink_) sink_(line);
    // Keep memory bounded in long sessions; tests never come near this.
    if (lines_.size() >= 10000) lines_.erase(lines_.begin(), lines_.begin() + 5000);
    lines_.push_back(std::move(line));
}

bool DebugLog::Contains(const std::string& fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

}  // namespace ravenmark
