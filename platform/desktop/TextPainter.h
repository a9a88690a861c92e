#pragma once
// Draws texts with one font: rich-text runs laid out in a box, wrapped at spaces (or between
// any two characters of a line without spaces, as Korean and Japanese lines may be), aligned
// by the element's anchor. Each glyph is rendered once per pixel size and style and kept as a
// white texture that is tinted when drawn.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/UiElements.h"
#include "platform/desktop/FontLookup.h"
#include "platform/desktop/GameViewport.h"
#include "platform/desktop/RichText.h"

namespace ravenmark {

class TextPainter {
  public:
    TextPainter(SDL_Renderer* renderer, FontFace face);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool ok() const { return face_.found(); }
    // `scale` turns the runs' canvas font sizes into screen pixels.
    void Draw(const std::vector<TextRun>& runs, int fontSize, float scale, const PixelRect& box,
              TextAnchor anchor, bool wrap = true);
    // One line of plain text centred at a point (labels on drawn sprites).
    void Label(const std::string& text, float cx, float cy, float pixelSize, Color color);
    size_t cachedGlyphs() const { return glyphs_.size(); }

    static constexpr size_t kMaxCachedGlyphs = 6000;  // the cache starts over beyond this

  private:
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0, advance = 0;
    };
    struct Item {
        char32_t ch;
        const Glyph* glyph;
        Color color;
        int ascent;
    };
    struct Line {
        std::vector<Item> items;
        float width = 0;
        int height = 0;
        int ascent = 0;
    };
    TTF_Font* FontFor(int pixels, bool bold, bool italic);
    const Glyph& GlyphFor(char32_t ch, int pixels, bool bold, bool italic);
    std::vector<Line> LayOut(const std::vector<TextRun>& runs, int fontSize, float scale, float maxWidth,
                             bool wrap);
    void DrawItem(const Item& item, float x, float y);

    SDL_Renderer* renderer_;
    FontFace face_;
    std::map<int, TTF_Font*> fonts_;  // key: pixels * 4 + style bits
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

// The code points of a UTF-8 string; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace ravenmark
