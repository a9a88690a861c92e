#pragma once

#include <map>
#include <optional>
#include <string>

namespace ravenmark {

// The outcome of writing the preference store to storage. A failed commit keeps the previously
// committed data readable and says why it failed.
struct CommitResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// A persistent key-value store of strings. Values set are visible at once; they reach storage
// only on Commit().
class Preferences {
  public:
    virtual ~Preferences() = default;

    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    std::optional<std::string> GetString(const std::string& key) const;
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    const std::map<std::string, std::string>& All() const { return values_; }

    virtual CommitResult Commit() = 0;
    int commitCount() const { return commitCount_; }

  protected:
    std::map<std::string, std::string> values_;
    int commitCount_ = 0;
};

// Keeps everything in memory; a commit records a snapshot that tests can inspect.
class MemoryPreferences final : public Preferences {
  public:
    CommitResult Commit() override;
    const std::map<std::string, std::string>& committed() const { return committed_; }

  private:
    std::map<std::string, std::string> committed_;
};

// Keeps the store in one JSON file. A commit writes a temporary file beside it, flushes it to
// disk and renames it over the old one, so an interrupted commit leaves the old file whole.
class FilePreferences final : public Preferences {
  public:
    // Reads the file if it exists. An unreadable file is not overwritten: it is moved aside to
    // "<path>.unreadable" and the store starts empty; loadError() says what happened.
    explicit FilePreferences(std::string path);

    CommitResult Commit() override;
    const std::string& path() const { return path_; }
    const std::string& loadError() const { return loadError_; }

    // Parses the file's text form; throws std::runtime_error naming what is wrong.
    static std::map<std::string, std::string> Parse(const std::string& text);
    static std::string Serialize(const std::map<std::string, std::string>& values);

  private:
    std::string path_;
    std::string loadError_;
};

}  // namespace ravenmark
