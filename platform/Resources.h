#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ravenmark {

// A resource that is missing or cannot be read; what() names the path.
class ResourceError : public std::runtime_error {
  public:
    ResourceError(std::string path, const std::string& why)
        : std::runtime_error(path + ": " + why), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

struct TextResource {
    std::string path;  // resource path without extension, e.g. "GameData/Equipment/sword_01"
    std::string file;  // the file it came from, for messages
    std::string text;
};

// Text resources by path, read from a content folder. A resource path has no extension: the
// resource "GameData/Ravenmark - valueDatas" is the file "GameData/Ravenmark - valueDatas.json".
class Resources {
  public:
    explicit Resources(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    bool Exists(const std::string& path) const;
    // Throws ResourceError when the resource is missing or unreadable.
    TextResource LoadText(const std::string& path) const;
    // Every resource under the folder and its subfolders, sorted by path; empty when the folder
    // does not exist.
    std::vector<TextResource> LoadAll(const std::string& folder) const;

  private:
    std::string FileOf(const std::string& path) const;
    std::string root_;
};

}  // namespace ravenmark
