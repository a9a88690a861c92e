/*
 * Settles on a font by opening candidates with SDL_ttf until one works, then scanning that file
 * for its Korean face. A configured font that fails does not end the search: its message is kept
 * and the outcome of the system search is appended to it. SDL_ttf must be initialised beforehand,
 * since a candidate is judged by opening it.
 */
#include "platform/desktop/FontLookup.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace ravenmark {
namespace {

constexpr const char* kKnownPlaces[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
};

std::string AskFontconfig() {
    FILE* pipe = popen("fc-match -f '%{file}' 'Noto Sans CJK KR' 2>/dev/null", "r");
    if (!pipe) return {};
    std::string out;
    char buffer[512];
    // fread returns 0 at the end of the output, which ends the loop. The format prints the path
    // without a newline, so nothing needs trimming.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The Korean face of a collection, since the game's own messages are Korean; face 0 otherwise.
long KoreanFace(const std::string& path) {
    // An index past the last face fails to open and ends the scan early, so a single-face file
    // gets 0.
    for (long index = 0; index < 16; ++index) {
        TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 12, index);
        if (!font) break;
        const char* family = TTF_FontFaceFamilyName(font);
        const bool korean = family && std::string_view(family).ends_with("KR");
        TTF_CloseFont(font);
        if (korean) return index;
    }
    return 0;
}

bool Opens(const std::string& path) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), 12);
    if (!font) return false;
    TTF_CloseFont(font);
    return true;
}

FontFace FindSystemFont() {
    for (const char* place : kKnownPlaces) {
        std::error_code ec;
        if (std::filesystem::exists(place, ec) && Opens(place)) return {place, KoreanFace(place)};
    }
    const std::string asked = AskFontconfig();
    if (!asked.empty() && Opens(asked)) return {asked, KoreanFace(asked)};
    return {};
}

}  // namespace

FontFace FindCjkFont(const std::string& configured, std::string& error) {
    if (!configured.empty()) {
        if (Opens(configured)) return {configured, KoreanFace(configured)};
        // TTF_GetError is read before the system search, whose own SDL_ttf calls could replace the
        // message.
        error = configured + ": cannot open the font: " + TTF_GetError();
    }
    FontFace system = FindSystemFont();
    if (!system.found()) {
        error += std::string(error.empty() ? "" : "; ") +
                 "no CJK font found: install fonts-noto-cjk or name a font with --font";
    } else if (!error.empty()) {
        error += "; using " + system.path + " instead";
    }
    return system;
}

}  // namespace ravenmark
