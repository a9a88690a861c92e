#pragma once
// Where a record is being read from and what to do about what is wrong with it.
#include <string>

#include "data/json/ContentProblem.h"

namespace ravenmark {

// The game reads leniently: a key that is not a field is skipped and an
// enumeration value out of range is kept as its integer. The content checker
// reads strictly and reports both. Wrong JSON types are problems either way.
enum class ReadMode { Game, Check };

class ReadContext {
  public:
    ReadContext(std::string file, ReadMode mode, ContentProblems& problems)
        : file_(std::move(file)), mode_(mode), problems_(&problems) {}

    const std::string& file() const { return file_; }
    bool strict() const { return mode_ == ReadMode::Check; }
    const std::string& path() const { return path_; }

    void Report(const std::string& field, std::string message) const {
        problems_->push_back({file_, Join(field), std::move(message)});
    }
    void ReportHere(std::string message) const { problems_->push_back({file_, path_, std::move(message)}); }
    // A message from another reader that already names its field ("a.b: why").
    void ReportWithOwnField(std::string message) const {
        problems_->push_back({file_, "", std::move(message)});
    }

    // The context of a field or element below this one.
    ReadContext At(const std::string& field) const {
        ReadContext inner = *this;
        inner.path_ = Join(field);
        return inner;
    }
    ReadContext AtIndex(size_t index) const {
        ReadContext inner = *this;
        inner.path_ = path_ + "[" + std::to_string(index) + "]";
        return inner;
    }

  private:
    std::string Join(const std::string& field) const {
        if (path_.empty()) return field;
        if (field.empty()) return path_;
        return path_ + "." + field;
    }

    std::string file_;
    ReadMode mode_;
    ContentProblems* problems_;
    std::string path_;
};

}  // namespace ravenmark
