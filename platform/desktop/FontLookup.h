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

// `configured`, when set, is used as it is (an error names it if it cannot be opened);
// otherwise the usual install places are tried, then fontconfig's answer.
FontFace FindCjkFont(const std::string& configured, std::string& error);

}  // namespace ravenmark
