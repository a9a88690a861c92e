/*
 * Holds the preference map in memory and moves it to and from storage. Constructing a
 * FilePreferences runs Open, which either fills values_ through Parse or records in storage_ what
 * went wrong. Both Commit methods look at storage_.cannotSave first, so a problem found at opening
 * blocks later writes while reads and changes in memory go on working. The file helpers report
 * failure through errno, which has to be read before another system call changes it.
 */
#include "platform/Preferences.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace ravenmark {

// An absent key gives nullopt, which callers can tell apart from a key stored with an empty
// string.
std::optional<std::string> Preferences::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

CommitResult MemoryPreferences::Commit() {
    if (!storage_.cannotSave.empty()) return {false, storage_.cannotSave};
    // The whole map is copied, so keys deleted since the last commit leave the snapshot too. The
    // count rises on success alone.
    committed_ = values_;
    ++commitCount_;
    return {};
}

namespace {

// Reads errno, so call it straight after the failed operation and before any cleanup.
CommitResult Failure(const std::string& path, const std::string& what) {
    return {false, path + ": " + what + ": " + std::strerror(errno)};
}

// Writes all of text to fd, retrying short writes.
bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        // write may take part of the data: if 6 of 10 bytes go out, the next call starts at offset
        // 6 with 4 left. EINTR means a signal came before anything was written, so the same piece
        // is tried again.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// Reads the whole file; false with errno set when it cannot be opened or read.
bool ReadAll(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may change errno, and the caller uses it to tell a missing file from an
            // unreadable one.
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

// Renames `from` to `to` unless `to` exists; false with errno set (EEXIST when it does).
bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    // The kernel checks for an existing target and renames in one step, so no other file can slip
    // in between. Errors other than the two below, EEXIST included, go straight back to the
    // caller.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without no-replace renames: look first.
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) {
    Open();
}

// Checks the folder first, then loads the file. The load is still tried when the folder can't be
// written, so existing values stay usable even though commits will fail.
void FilePreferences::Open() {
    namespace fs = std::filesystem;
    const fs::path target(path_);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        storage_.cannotSave = folder.string() + ": cannot create the data folder: " + ec.message();
    else if (::access(folder.c_str(), W_OK | X_OK) != 0)
        storage_.cannotSave =
            folder.string() + ": the data folder cannot be written: " + std::strerror(errno);

    std::string text;
    if (!ReadAll(path_, text)) {
        // The store starts empty here, and a folder problem recorded above stays in cannotSave.
        if (errno == ENOENT || errno == ENOTDIR) return;  // first run, or no folder to read from
        // The file is there but cannot be read: it stays where it is, and nothing replaces it.
        storage_.unreadable = path_ + ": cannot be read: " + std::strerror(errno);
        storage_.keptAt = path_;
        storage_.cannotSave = path_ + ": the stored file cannot be read, so it is not replaced";
        return;
    }
    try {
        // Parse throws before the assignment happens, so a bad file leaves values_ empty rather
        // than half filled.
        values_ = Parse(text);
    } catch (const std::exception& e) {
        SetAside(e.what());
    }
}

void FilePreferences::SetAside(const std::string& why) {
    storage_.unreadable = path_ + ": " + why;
    // Tries ".unreadable", then ".unreadable.2", ".unreadable.3" and so on. Only EEXIST moves on
    // to the next name; any other error would meet each name alike, so it ends the search and
    // blocks commits to protect the file left in place.
    for (int n = 1;; ++n) {
        const std::string candidate = path_ + ".unreadable" + (n == 1 ? "" : "." + std::to_string(n));
        if (MoveWithoutReplacing(path_, candidate)) {
            storage_.keptAt = candidate;
            return;
        }
        if (errno == EEXIST) continue;
        storage_.keptAt = path_;
        storage_.cannotSave = path_ + ": the unreadable file cannot be moved aside (" + std::strerror(errno) +
                              "), so it is not replaced";
        return;
    }
}

std::map<std::string, std::string> FilePreferences::Parse(const std::string& text) {
    // The false argument turns parse exceptions off; bad text comes back as a discarded value. An
    // empty file counts as bad text as well.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error("not a JSON object of strings");
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        // One value of another type, such as a number, rejects the whole file instead of being
        // converted or dropped.
        if (!value.is_string()) throw std::runtime_error("value of \"" + key + "\" is not a string");
        values[key] = value.get<std::string>();
    }
    return values;
}

std::string FilePreferences::Serialize(const std::map<std::string, std::string>& values) {
    // Starting from an explicit object makes an empty map come out as an empty JSON object; a
    // default json value would be null, which Parse refuses.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values)
        json[key] = value;
    return json.dump(1) + "\n";
}

CommitResult FilePreferences::Commit() {
    if (!storage_.cannotSave.empty()) return {false, storage_.cannotSave};
    const std::filesystem::path target(path_);
    std::error_code ec;
    // Makes the folder again if it has gone since opening. The error code isn't examined because
    // the open below fails in that case and reports it.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);

    const std::string temp = path_ + ".tmp";
    // The temporary file sits beside the target because rename can't cross file systems. O_TRUNC
    // discards what an interrupted commit may have left; mode 0600 limits access to the owner.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Failure(temp, "cannot create");
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete contents.
    if (!WriteAll(fd, Serialize(values_)) || ::fsync(fd) != 0) {
        // The message is built before close and unlink, which could overwrite errno.
        CommitResult failed = Failure(temp, "cannot write");
        ::close(fd);
        ::unlink(temp.c_str());
        return failed;
    }
    if (::close(fd) != 0) return Failure(temp, "cannot close");
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        CommitResult failed = Failure(path_, "cannot replace");
        ::unlink(temp.c_str());
        return failed;
    }
    // Make the rename itself durable.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    // The new file is already in place, so trouble with the folder here doesn't turn the commit
    // into a failure.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    ++commitCount_;
    return {};
}

}  // namespace ravenmark
