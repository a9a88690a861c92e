/*
 * Turns styled text into tinted glyph textures on the renderer. Draw first has LayOut split the
 * runs into lines, decoding UTF-8, fetching a glyph per character and wrapping at the given width;
 * it then places the lines in the box by anchor and hands the glyphs to DrawItem. Fonts and glyphs
 * are cached by pixel size and style and made at first use.
 */
#include "platform/desktop/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/Painter.h"

namespace ravenmark {
namespace {

// The limits keep a zero scale from asking for an empty font and a huge one for giant glyphs: 24
// at scale 1.5 gives 36, at scale 0 it gives 4.
int PixelSize(int fontSize, float scale) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)), 4, 240);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

float Luma(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the count of bytes that follow: 110 means 1, 1110 means 2,
        // 11110 means 3. A continuation byte in this place gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, so the loop below doesn't read
        // past it.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's 5, 4 or 3 payload bits. E2 96 A1 starts as 2, becomes 0x96 and
        // ends as 0x25A1.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool good = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont >> 6) != 2) good = false;
            c = (c << 6) | (cont & 0x3F);
        }
        // Only the lead byte is skipped, so a good character after it survives: C3 41 gives U+FFFD
        // and then A.
        if (!good) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

TextPainter::TextPainter(SDL_Renderer* renderer, FontFace face)
    : renderer_(renderer), face_(std::move(face)) {}

TextPainter::~TextPainter() {
    // The textures depend on the renderer and the fonts on SDL_ttf, so this has to run before
    // either is shut down.
    for (auto& [key, glyph] : glyphs_)
        SDL_DestroyTexture(glyph.texture);
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
}

TTF_Font* TextPainter::FontFor(int pixels, bool bold, bool italic) {
    // 36 pixels in bold gives 145. Each style gets a font of its own because the style is set on
    // the font object.
    const int key = pixels * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFontIndex(face_.path.c_str(), pixels, face_.index);
    if (font) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    // A failed open is stored as null too, so it isn't tried again for each character.
    fonts_[key] = font;
    return font;
}

const TextPainter::Glyph& TextPainter::GlyphFor(char32_t ch, int pixels, bool bold, bool italic) {
    // Sizes end at 240, so size and style stay within the low 16 bits and don't run into the
    // character.
    const uint64_t key = (static_cast<uint64_t>(ch) << 16) | (static_cast<uint64_t>(pixels) << 2) |
                         (bold ? 1u : 0u) | (italic ? 2u : 0u);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    if (glyphs_.size() >= kMaxCachedGlyphs) {
        for (auto& [k, glyph] : glyphs_)
            SDL_DestroyTexture(glyph.texture);
        glyphs_.clear();
    }
    Glyph glyph;
    if (TTF_Font* font = FontFor(pixels, bold, italic)) {
        // A character the font lacks is shown as a white square rather than vanishing.
        const char32_t drawn = TTF_GlyphIsProvided32(font, ch) ? ch : U'\u25A1';
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(font, drawn, &minx, &maxx, &miny, &maxy, &advance);
        glyph.advance = advance;
        // Spaces keep only their advance; DrawItem skips a glyph without a texture.
        if (!IsSpace(ch)) {
            if (SDL_Surface* surface =
                    TTF_RenderGlyph32_Blended(font, drawn, SDL_Color{255, 255, 255, 255})) {
                glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                glyph.width = surface->w;
                glyph.height = surface->h;
                SDL_FreeSurface(surface);
            }
        }
    }
    return glyphs_.emplace(key, glyph).first->second;
}

std::vector<TextPainter::Line> TextPainter::LayOut(const std::vector<TextRun>& runs, int fontSize,
                                                   float scale, float maxWidth, bool wrap) {
    std::vector<Line> lines(1);
    size_t lastSpace = 0;  // index in the current line after its last space; 0: none
    for (const TextRun& run : runs) {
        const int pixels = PixelSize(run.size > 0 ? run.size : fontSize, scale);
        TTF_Font* font = FontFor(pixels, run.bold, run.italic);
        if (!font) continue;
        const int ascent = TTF_FontAscent(font), height = TTF_FontLineSkip(font);
        for (char32_t ch : DecodeUtf8(run.text)) {
            if (ch == U'\r') continue;
            Line* line = &lines.back();
            line->height = std::max(line->height, height);
            if (ch == U'\n') {
                lines.emplace_back();
                // A blank line has no characters to set its height, so it takes that of the
                // newline's font.
                lines.back().height = height;
                lastSpace = 0;
                continue;
            }
            const Glyph& glyph = GlyphFor(ch, pixels, run.bold, run.italic);
            // A space doesn't trigger a break, and an empty line takes a character even if it is
            // wider than the box.
            if (wrap && maxWidth > 0 && !IsSpace(ch) && line->width + glyph.advance > maxWidth &&
                !line->items.empty()) {
                // Break after the last space if there is one, else before this character.
                Line next;
                // For "ab cd" overflowing at d, lastSpace is 3: c moves to the new line, "ab "
                // stays and loses its space below, and d then follows c.
                if (lastSpace > 0) {
                    next.items.assign(line->items.begin() + static_cast<long>(lastSpace), line->items.end());
                    line->items.resize(lastSpace);
                }
                while (!line->items.empty() && IsSpace(line->items.back().ch))
                    line->items.pop_back();
                line->width = 0;
                for (const Item& item : line->items)
                    line->width += static_cast<float>(item.glyph->advance);
                for (const Item& item : next.items) {
                    next.width += static_cast<float>(item.glyph->advance);
                    next.ascent = std::max(next.ascent, item.ascent);
                }
                next.height = height;
                lines.push_back(std::move(next));
                // The push may have moved the lines in memory, so the old pointer can't be used.
                line = &lines.back();
                lastSpace = 0;
            }
            line->items.push_back({ch, &glyph, run.color, ascent});
            line->ascent = std::max(line->ascent, ascent);
            line->width += static_cast<float>(glyph.advance);
            if (IsSpace(ch)) lastSpace = line->items.size();
        }
    }
    return lines;
}

void TextPainter::DrawItem(const Item& item, float x, float y) {
    SDL_Texture* texture = item.glyph->texture;
    if (!texture) return;
    const SDL_FRect target{x, y, static_cast<float>(item.glyph->width),
                           static_cast<float>(item.glyph->height)};
    const SDL_Color c = ToSdl(item.color);
    if (Luma(item.color) > 0.45f) {
        // Light letters get a soft dark shadow, so they read over bright art too.
        const float offset = std::max(1.0f, static_cast<float>(item.glyph->height) / 22.0f);
        // Colour and alpha modulation stay on the cached texture, so both are set before each
        // copy; the shadow goes first to lie beneath the letter.
        SDL_SetTextureColorMod(texture, 0, 0, 0);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(c.a * 0.6f));
        const SDL_FRect shadow{x + offset, y + offset, target.w, target.h};
        SDL_RenderCopyF(renderer_, texture, nullptr, &shadow);
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

void TextPainter::Draw(const std::vector<TextRun>& runs, int fontSize, float scale, const PixelRect& box,
                       TextAnchor anchor, bool wrap) {
    if (!ok() || runs.empty()) return;
    std::vector<Line> lines = LayOut(runs, fontSize, scale, box.w, wrap);
    float total = 0;
    for (const Line& line : lines)
        total += static_cast<float>(line.height);
    // Relies on the anchors being numbered row by row from the upper left: 4 gives column 1 and
    // row 1, the centre.
    const int a = static_cast<int>(anchor);
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // Nothing is clipped here: text taller than the box runs over its lower edge, both edges or
    // its upper edge, depending on the row.
    float y = box.y + (row == 0 ? 0 : row == 1 ? (box.h - total) * 0.5f : box.h - total);
    for (const Line& line : lines) {
        float x = box.x + (column == 0 ? 0 : column == 1 ? (box.w - line.width) * 0.5f : box.w - line.width);
        for (const Item& item : line.items) {
            // Runs of another size share the line's baseline.
            DrawItem(item, x, y + static_cast<float>(line.ascent - item.ascent));
            x += static_cast<float>(item.glyph->advance);
        }
        y += static_cast<float>(line.height);
    }
}

void TextPainter::Label(const std::string& text, float cx, float cy, float pixelSize, Color color) {
    const float size = std::max(4.0f, pixelSize);
    // With wrapping off the width only fixes the middle: cx - 2000 plus half of 4000 is cx again.
    const PixelRect box{cx - 2000, cy - size, 4000, size * 2};
    Draw({TextRun{text, color}}, static_cast<int>(std::lround(size)), 1.0f, box, TextAnchor::MiddleCenter,
         false);
}

}  // namespace ravenmark
