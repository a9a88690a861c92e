#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ravenmark {

// The debug log: single plain lines. Lines are kept (tests read them) and passed to an optional
// sink (the desktop writes them to standard error).
class DebugLog {
  public:
    void Write(std::string line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    void Clear() { lines_.clear(); }
    void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

  private:
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> sink_;
};

}  // namespace ravenmark
