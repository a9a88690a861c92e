#include "platform/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace ravenmark {

std::optional<std::string> Preferences::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

CommitResult MemoryPreferences::Commit() {
    committed_ = values_;
    ++commitCount_;
    return {};
}

namespace {

CommitResult Failure(const std::string& path, const std::string& what) {
    return {false, path + ": " + what + ": " + std::strerror(errno)};
}

// Writes all of text to fd, retrying short writes.
bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // first run: nothing stored yet
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        values_ = Parse(buffer.str());
    } catch (const std::exception& e) {
        loadError_ = path_ + ": " + e.what();
        std::error_code ec;
        std::filesystem::rename(path_, path_ + ".unreadable", ec);
    }
}

std::map<std::string, std::string> FilePreferences::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error("not a JSON object of strings");
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) throw std::runtime_error("value of \"" + key + "\" is not a string");
        values[key] = value.get<std::string>();
    }
    return values;
}

std::string FilePreferences::Serialize(const std::map<std::string, std::string>& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values)
        json[key] = value;
    return json.dump(1) + "\n";
}

CommitResult FilePreferences::Commit() {
    const std::filesystem::path target(path_);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);

    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Failure(temp, "cannot create");
    if (!WriteAll(fd, Serialize(values_)) || ::fsync(fd) != 0) {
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
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    ++commitCount_;
    return {};
}

}  // namespace ravenmark
