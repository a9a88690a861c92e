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

namespace {

int Usage() {
    std::cerr << "usage: ravenmark-content check [DIR]\n"
                 "       ravenmark-content schema [OUT_DIR]\n";
    return 2;
}

int Check(const std::string& root) {
    using namespace ravenmark;
    if (!std::filesystem::is_directory(root)) {
        std::cerr << "no such folder: " << root << "\n";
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
    if (argc < 2 || argc > 3) return Usage();
    const std::string command = argv[1];
    const std::string root = argc == 3 ? argv[2] : RAVENMARK_CONTENT_DIR;
    if (command == "check") return Check(root);
    if (command == "schema") return Schema(root);
    return Usage();
}
