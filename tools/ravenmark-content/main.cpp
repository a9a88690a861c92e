// ravenmark-content check [DIR]: reads all content under DIR (the shipped
// content folder by default) and prints one "file: field: message" line per
// problem. Exit status 0 when clean, 1 with problems, 2 for a wrong command.
#include <filesystem>
#include <iostream>
#include <string>

#include "data/content/ContentCheck.h"

int main(int argc, char** argv) {
    using namespace ravenmark;
    const char* usage =
        "usage: ravenmark-content check [DIR]\n"
        "Checks every content file under DIR (default: the shipped content) and prints one\n"
        "\"file: field: message\" line a problem. Exit status 0 when clean, 1 with problems,\n"
        "2 for a wrong command or a folder that does not exist.\n";
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h") {
        std::cout << usage;
        return 0;
    }
    if (command != "check" || argc > 3) {
        std::cerr << usage;
        return 2;
    }
    const std::string root = argc == 3 ? argv[2] : RAVENMARK_CONTENT_DIR;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        std::cerr << "ravenmark-content: " << root
                  << (std::filesystem::exists(root, ec) ? ": not a folder\n" : ": no such folder\n");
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
