// ravenmark-content check [DIR]: reads all content under DIR (the shipped
// content folder by default) and prints one "file: field: message" line per
// problem. Exit status 0 when clean, 1 with problems, 2 for a wrong command.
#include <iostream>
#include <string>

#include "data/content/ContentCheck.h"

int main(int argc, char** argv) {
    using namespace ravenmark;
    if (argc < 2 || std::string(argv[1]) != "check" || argc > 3) {
        std::cerr << "usage: ravenmark-content check [DIR]\n";
        return 2;
    }
    const std::string root = argc == 3 ? argv[2] : RAVENMARK_CONTENT_DIR;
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
