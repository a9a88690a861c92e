#pragma once
// A card: a raised surface with a title line and a body text, for information blocks (a
// stage's rewards, a character's stats, a product). Extra content goes under `object`.
#include <string>

#include "ui/ViewBuilder.h"

namespace ravenmark {

struct Card {
    GameObject* object = nullptr;
    Text* title = nullptr;  // the child "Title", across the top
    Text* body = nullptr;   // the child "Body", the rest, upper left
};

// A card of the given size under `parent`, named `name`, centred at (x, y).
Card BuildCard(const ViewBuilder& parent, const std::string& name, float x, float y, float width,
               float height, const std::string& titleKey = {});

}  // namespace ravenmark
