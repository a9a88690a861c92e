/*
 * Keeps one process-wide list of named checks, which Register fills, and runs it over content that
 * ReadAllContent reads once. A std::exception from the reading or from a check becomes a line in
 * the returned problems. Registration has to be finished before Run walks the list.
 */
#include "data/content/ContentCheck.h"

#include <exception>

#include "data/content/ContentRead.h"

namespace ravenmark {

std::vector<std::pair<std::string, ContentChecks::Check>>& ContentChecks::Checks() {
    // A function-local static is built on first use, so registrars in other files can add to it
    // during static initialisation, whatever order the files are initialised in.
    static std::vector<std::pair<std::string, Check>> checks;
    return checks;
}

bool ContentChecks::Register(std::string name, Check check) {
    Checks().emplace_back(std::move(name), std::move(check));
    return true;
}

const std::vector<int>& ContentChecks::FirstRunCharacters() {
    static const std::vector<int> idxs = {4, 16, 2};
    return idxs;
}

ContentProblems ContentChecks::Run(const std::string& root) {
    Resources resources(root);
    ContentProblems problems;
    CheckedContent content;
    try {
        ReadAllContent(resources, content, problems);
    } catch (const std::exception& error) {
        // The checks are skipped here, because half-read content would make them report references
        // as missing.
        problems.push_back({root, "", std::string("content unreadable: ") + error.what()});
        return problems;
    }
    for (const auto& [name, check] : Checks()) {
        try {
            check(resources, content, problems);
        } catch (const std::exception& error) {
            // One throwing check costs only its own remaining results; the loop goes on with the
            // next.
            problems.push_back({root, "", "check " + name + " failed: " + error.what()});
        }
    }
    return problems;
}

}  // namespace ravenmark
