// ravenmark-content check [DIR]: reads all content under DIR (the shipped
// content folder by default) and prints one "file: field: message" line per
// problem. Exit status 0 when clean, 1 with problems, 2 for a wrong command or
// a folder that does not exist.
// ravenmark-content schema [OUT_DIR]: writes the JSON Schema of every kind of
// content file to OUT_DIR/schemas and the editor's mapping from file globs to
// them to OUT_DIR/.vscode/settings.json (OUT_DIR: the shipped content folder).
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "data/content/ContentCheck.h"
#include "data/json/Schema.h"
#include "platform/ContentDirectory.h"

namespace {

const char* const kUsage =
    "usage: ravenmark-content check [DIR]\n"
    "       ravenmark-content schema [OUT_DIR]\n"
    "check: checks every content file under DIR (default: the shipped content) and prints one\n"
    "\"file: field: message\" line a problem. Exit status 0 when clean, 1 with problems,\n"
    "2 for a wrong command or a folder that does not exist.\n"
    "schema: writes the JSON Schema of every kind of content file to OUT_DIR/schemas and the\n"
    "editor's mapping from files to schemas to OUT_DIR/.vscode/settings.json (default: the\n"
    "shipped content).\n";

int Check(const std::string& root) {
    using namespace ravenmark;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        std::cerr << (std::filesystem::exists(root, ec) ? "not a folder: " : "no such folder: ") << root
                  << "\n";
        return 2;
    }
    ContentProblems problems = ContentChecks::Run(root);
    for (const ContentProblem& problem : problems)
        std::cout << problem.Line() << "\n";
    if (!problems.empty()) {
        std::cerr << problems.size() << " problem(s) in " << root << "\n";
        return 1;
    }
    std::cerr << "content is clean: " << root << "\n";
    return 0;
}

int Schema(const std::string& root) {
    try {
        for (const std::string& file : ravenmark::ContentSchemas::WriteAll(root))
            std::cout << file << "\n";
    } catch (const std::exception& error) {
        std::cerr << "ravenmark-content schema: " << error.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    if (argc > 3 || (command != "check" && command != "schema")) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string root = argc == 3 ? argv[2] : ravenmark::BuiltContentDirectory();
    return command == "check" ? Check(root) : Schema(root);
}
