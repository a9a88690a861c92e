/*
 * Finds JSON text files under a content root and returns their contents with their resource paths.
 * Public calls first check the path with UnsafePath, then go to the disk; nothing is cached, so a
 * repeated load reads the file again. LoadText builds a file name from a resource path, while
 * LoadAll walks a folder and derives resource paths from file names.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ravenmark {
namespace fs = std::filesystem;

namespace {

bool UnsafePath(const std::string& path) {
    // Resource paths come from content; they may not climb out of the content folder.
    return path.find("..") != std::string::npos || (!path.empty() && path.front() == '/');
}

// file is what gets opened; path only labels the error.
std::string ReadFile(const std::string& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ResourceError(path, "cannot open " + file);
    std::stringstream buffer;
    // An empty file inserts nothing and sets the fail flag on buffer, not on in, so it loads as an
    // empty string.
    buffer << in.rdbuf();
    if (in.bad()) throw ResourceError(path, "cannot read " + file);
    return buffer.str();
}

}  // namespace

std::string Resources::FileOf(const std::string& path) const {
    // The extension is appended, not replaced, so a dot inside a resource name survives.
    return root_ + "/" + path + ".json";
}

bool Resources::Exists(const std::string& path) const {
    return !UnsafePath(path) && fs::is_regular_file(FileOf(path));
}

TextResource Resources::LoadText(const std::string& path) const {
    if (UnsafePath(path)) throw ResourceError(path, "resource paths may not leave the content folder");
    const std::string file = FileOf(path);
    if (!fs::is_regular_file(file)) throw ResourceError(path, "no such resource (looked for " + file + ")");
    return {path, file, ReadFile(file, path)};
}

std::vector<TextResource> Resources::LoadAll(const std::string& folder) const {
    std::vector<TextResource> found;
    if (UnsafePath(folder)) throw ResourceError(folder, "resource paths may not leave the content folder");
    const fs::path base = fs::path(root_) / folder;
    std::error_code ec;
    // A missing folder is a normal empty answer, while a refused path throws. An empty folder name
    // searches the whole root.
    if (!fs::is_directory(base, ec)) return found;
    for (auto it = fs::recursive_directory_iterator(base, ec); it != fs::recursive_directory_iterator();
         ++it) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Strips just the last extension, the reverse of FileOf: "a.b.json" under the root becomes
        // "a.b", which LoadText can find again.
        std::string relative = fs::relative(it->path(), root_).replace_extension().generic_string();
        found.push_back({relative, it->path().string(), ReadFile(it->path().string(), relative)});
    }
    // Directory order is unspecified; sorting gives callers the same order on each machine.
    std::sort(found.begin(), found.end(),
              [](const TextResource& a, const TextResource& b) { return a.path < b.path; });
    return found;
}

}  // namespace ravenmark
