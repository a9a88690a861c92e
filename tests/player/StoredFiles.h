#pragma once
// Golden streams written by the other runtime's serializer (tools/nrbf-golden) and the way to
// run that tool when mono is installed.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/TestFolders.h"

namespace ravenmark {

inline std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline std::string Golden(const std::string& name) {
    return ReadTextFile(test::TestDataFolder() + "/nrbf/" + name + ".b64");
}

// The compiled reference tool, built once per test run; none when mono or its compiler is missing.
inline std::optional<std::string> ReferenceTool() {
    static const std::optional<std::string> tool = []() -> std::optional<std::string> {
        if (std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") != 0)
            return std::nullopt;
        const std::string dir = "/tmp/ravenmark-nrbf-golden-" + std::to_string(::getpid());
        const std::string build = "sh " + test::TestDataFolder() + "/../../tools/nrbf-golden/build.sh " + dir;
        if (std::system(build.c_str()) != 0) return std::nullopt;
        return dir + "/Ravenmark.exe";
    }();
    return tool;
}

}  // namespace ravenmark
