#pragma once
// Finds the one font that draws Korean, English and Japanese: Noto Sans CJK (Debian's
// fonts-noto-cjk), its Korean face first, or a font file the player names.
#include <string>

namespace ravenmark {

struct FontFace {
    std::string path;
    long index = 0;  // the face inside a collection (.ttc)
    bool found() const { return !path.empty(); }
};

// `configured`, when set and it opens, is used as it is; otherwise the usual install places are
// tried, then fontconfig's answer. `error` tells what went wrong on the way (a named font that
// does not open, the system font used instead, or no font at all), even when a font is found.
FontFace FindCjkFont(const std::string& configured, std::string& error);

}  // namespace ravenmark
