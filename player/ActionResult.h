#pragma once
// What a player action did. A refusal carries the message the player is
// shown, word for word, and the colour it is shown in; a refused action has
// changed nothing. An ignored one was not an action at all (a count below 1,
// unplacing a character that is not in the deck) and shows nothing.
#include <string>

namespace ravenmark {

struct ActionResult {
    enum class Outcome { Done, Refused, Ignored };

    Outcome outcome = Outcome::Done;
    std::string message;    // the refusal, empty otherwise
    bool positive = false;  // the message's colour: most refusals use the negative one

    static ActionResult Done() { return {}; }
    static ActionResult Ignored() { return {Outcome::Ignored, {}, false}; }
    static ActionResult Refused(std::string message, bool positive = false) {
        return {Outcome::Refused, std::move(message), positive};
    }

    bool done() const { return outcome == Outcome::Done; }
    bool refused() const { return outcome == Outcome::Refused; }
};

}  // namespace ravenmark
