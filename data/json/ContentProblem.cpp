/*
 * Turns content problems into text for the engine's log and for the message of a thrown
 * ContentFileError, both built from the same Line.
 */
#include "data/json/ContentProblem.h"

#include "platform/Engine.h"

namespace ravenmark {

std::string ContentProblem::Line() const {
    std::string line = file + ": ";
    if (!field.empty()) line += field + ": ";
    return line + message;
}

namespace {
std::string JoinLines(const ContentProblems& problems) {
    std::string text;
    for (const ContentProblem& problem : problems) {
        if (!text.empty()) text += "\n";
        text += problem.Line();
    }
    return text;
}
}  // namespace

void LogContentProblems(const ContentProblems& problems) {
    // Without a running engine there is no log, and the problems are dropped here.
    if (!Engine::HasCurrent()) return;
    for (const ContentProblem& problem : problems)
        Engine::Current().log().Write(problem.Line());
}

// The base is initialised before problems_, so JoinLines reads the list before it is moved away.
ContentFileError::ContentFileError(ContentProblems problems)
    : std::runtime_error(JoinLines(problems)), problems_(std::move(problems)) {}

}  // namespace ravenmark
