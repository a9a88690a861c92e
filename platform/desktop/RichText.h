#pragma once
// Rich-text runs: "<color=#RRGGBB>", "<color=#RRGGBBAA>" and a few colour names, "<b>", "<i>"
// and "<size=N>", each closed by its end tag and nestable. A tag that is malformed or unknown
// stays in the text as written, so a stray '<' in a message is still shown.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace ravenmark {

struct TextRun {
    std::string text;
    Color color;
    int size = 0;  // 0: the element's own font size
    bool bold = false;
    bool italic = false;
};

// Splits `text` into runs of one style. A tag's colour replaces the base colour's red, green
// and blue; the alphas multiply, so fading a text fades its coloured words too.
std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool richText = true);

// "#RRGGBB" or "#RRGGBBAA" (or a colour name); false if it is neither.
bool ParseColorTag(std::string_view value, Color& out);

}  // namespace ravenmark
