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

// What opening the store found. Either problem leaves the game playing from memory.
struct StorageState {
    std::string unreadable{};  // why the stored data could not be read ("" when it could)
    std::string keptAt{};      // where the unreadable data was moved; never overwritten
    std::string cannotSave{};  // why no commit can succeed ("" when commits may)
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
    const StorageState& storage() const { return storage_; }

  protected:
    std::map<std::string, std::string> values_;
    int commitCount_ = 0;
    StorageState storage_;
};

// Keeps everything in memory; a commit records a snapshot that tests can inspect.
class MemoryPreferences final : public Preferences {
  public:
    // Without a storage reason every commit succeeds; with `cannotSave` set, every commit fails
    // with it and the snapshot stays as it was, like a store on a read-only disk.
    explicit MemoryPreferences(StorageState storage = {}) { storage_ = std::move(storage); }
    CommitResult Commit() override;
    const std::map<std::string, std::string>& committed() const { return committed_; }

  private:
    std::map<std::string, std::string> committed_;
};

// Keeps the store in one JSON file. A commit writes a temporary file beside it, flushes it to
// disk and renames it over the old one, so an interrupted commit leaves the old file whole.
class FilePreferences final : public Preferences {
  public:
    // Creates the file's folder and reads the file if it exists. A file that is not a JSON object
    // of strings is never overwritten: it moves aside to the first free name of
    // "<path>.unreadable", "<path>.unreadable.2", ... and the store starts empty. A folder that
    // cannot be made or written, a file that cannot be opened or moved aside: the store plays
    // from memory and every commit fails with the reason, touching nothing on disk.
    explicit FilePreferences(std::string path);

    CommitResult Commit() override;
    const std::string& path() const { return path_; }
    const std::string& loadError() const { return storage_.unreadable; }

    // Parses the file's text form; throws std::runtime_error naming what is wrong.
    static std::map<std::string, std::string> Parse(const std::string& text);
    static std::string Serialize(const std::map<std::string, std::string>& values);

  private:
    void Open();
    void SetAside(const std::string& why);

    std::string path_;
};

}  // namespace ravenmark
