#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/DataHome.h"

namespace ravenmark {
namespace {

// Sets an environment variable for one test and puts the old value back.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    ScopedEnv(std::string n, const char* value) : name(std::move(n)) {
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
    fs::remove_all(root);
    {
        ScopedEnv xdg("XDG_DATA_HOME", (root / "xdg").c_str());
        EXPECT_EQ(DesktopPreferencesPath(), (root / "xdg" / "ravenmark" / "preferences.json").string());
        EXPECT_TRUE(fs::is_directory(root / "xdg" / "ravenmark"));
    }
    {
        // A relative XDG_DATA_HOME is not valid and falls back to the home folder.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/place");
        ScopedEnv home("HOME", (root / "home").c_str());
        EXPECT_EQ(DesktopDataHome(), (root / "home" / ".local" / "share" / "ravenmark").string());
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_THROW(DesktopDataHome(), std::runtime_error);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace ravenmark
