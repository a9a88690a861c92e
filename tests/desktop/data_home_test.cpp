/*
 * Checks where the player's data is kept on the desktop and how a scratch folder lives and dies.
 * The path tests change XDG_DATA_HOME and HOME through a scope guard, one case per block, so each
 * case starts from the real environment again. The scratch test keeps only the path beyond the
 * block and looks for the folder after its owner is gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/desktop/DataHome.h"

namespace ravenmark {
namespace {

// Sets an environment variable for one test and puts the old value back.
struct ScopedEnv {
    std::string name;
    // Empty means the variable was not set at all, which the destructor must restore by unsetting
    // it, not by writing an empty value.
    std::optional<std::string> old;
    ScopedEnv(std::string n, const char* value) : name(std::move(n)) {
        // The value is copied before setenv runs, because the pointer from getenv may no longer be
        // valid afterwards. A null value argument unsets the variable.
        if (const char* v = std::getenv(name.c_str())) old = v;
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }
    ~ScopedEnv() {
        if (old)
            setenv(name.c_str(), old->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

TEST(DataHome, PlayerDataGoesUnderTheXdgDataHomeOrTheHomeFolder) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "ravenmark-data-home-test";
    std::string why;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").c_str());
        EXPECT_EQ(PreferencesPathIn(DesktopDataHome(why)),
                  (root / "xdg" / "ravenmark" / "preferences.json").string());
    }
    {
        // A relative XDG_DATA_HOME is not valid and falls back to the home folder.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/place");
        ScopedEnv home("HOME", (root / "home").c_str());
        EXPECT_EQ(DesktopDataHome(why), (root / "home" / ".local" / "share" / "ravenmark").string());
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        // With neither variable to go by, the path is empty and the reason arrives through the out
        // parameter.
        EXPECT_EQ(DesktopDataHome(why), "");
        EXPECT_NE(why.find("nowhere to keep the player's data"), std::string::npos);
    }
}

TEST(DataHome, AScratchFolderIsFreshAndGoesWithEverythingInIt) {
    namespace fs = std::filesystem;
    std::string path;
    {
        ScratchDataHome scratch;
        path = scratch.path();
        ASSERT_FALSE(path.empty()) << scratch.error();
        EXPECT_TRUE(fs::is_empty(path));
        // A nested folder and a file make sure the clean-up removes a filled folder, not just an
        // empty one.
        fs::create_directories(fs::path(path) / "cloud");
        std::ofstream(fs::path(path) / "preferences.json") << "{}";
    }
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace ravenmark
