#pragma once
// What is wrong with a piece of content, in the one form the record reader
// (data/json/FieldReader.h) and the content checker report: "file: field: message".
#include <stdexcept>
#include <string>
#include <vector>

namespace ravenmark {

struct ContentProblem {
    std::string file;  // the content file, as the resource reports it
    std::string
        field;  // dotted path inside the file, e.g. "[3].waveDatas[0].enemyDatas[1].idx"; may be empty
    std::string message;

    std::string Line() const;
};

using ContentProblems = std::vector<ContentProblem>;

// The one error of bad content. Thrown by a game-time loader when a table
// cannot be read; what() holds one line per problem. Nothing the player owns
// is touched by a failed table load.
class ContentFileError : public std::runtime_error {
  public:
    explicit ContentFileError(ContentProblems problems);
    const ContentProblems& problems() const { return problems_; }

  private:
    ContentProblems problems_;
};

// Writes each problem as one line of the engine's log (what a lenient read in
// the game does with the values it had to leave at their defaults).
void LogContentProblems(const ContentProblems& problems);

}  // namespace ravenmark
