#include "battle/replay/ContentDigest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ravenmark::replay {
namespace {

struct Fnv1a64 {
    uint64_t value = 0xcbf29ce484222325ULL;
    void Add(const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            // The cast keeps bytes above 127 from being sign-extended where char is signed, which
            // would change the upper bits.
            value ^= static_cast<unsigned char>(data[i]);
            value *= 0x100000001b3ULL;
        }
    }
    // Without the closing zero, name "ab" with bytes "c" would hash like name "a" with bytes "bc".
    void Add(const std::string& text) { Add(text.data(), text.size() + 1); }  // the end is hashed too
};

// Files that never change how a battle plays: texts and their translations, colours, the screens'
// own settings, the summon lots, drawings, notes and the generated schemas. Leaving them out keeps
// every record valid when a screen or a translation changes.
bool DecidesBattles(const std::string& name) {
    static constexpr const char* kPresentationOnly[] = {
        "GameData/Ravenmark - localizationList.json",
        "GameData/Ravenmark - lotDatas.json",
        "GameData/Colors.json",
    };
    static constexpr const char* kPresentationFolders[] = {"GameData/Scenes/", "schemas/", "Sprites/"};
    if (name.ends_with(".md")) return false;
    for (const char* file : kPresentationOnly)
        if (name == file) return false;
    for (const char* folder : kPresentationFolders)
        if (name.starts_with(folder)) return false;
    return true;
}

}  // namespace

std::string ContentDigest(const std::string& contentRoot) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(contentRoot, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file()) continue;
        std::string name = fs::relative(it->path(), contentRoot).generic_string();
        if (DecidesBattles(name)) files.push_back(std::move(name));
    }
    if (error) throw std::runtime_error(contentRoot + ": cannot read the content folder: " + error.message());
    std::sort(files.begin(), files.end());
    Fnv1a64 hash;
    for (const std::string& name : files) {
        std::ifstream in(fs::path(contentRoot) / name, std::ios::binary);
        if (!in) throw std::runtime_error(contentRoot + "/" + name + ": cannot be read");
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        hash.Add(name);
        hash.Add(bytes);
    }
    char text[32];
    std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(hash.value));
    return text;
}

}  // namespace ravenmark::replay
