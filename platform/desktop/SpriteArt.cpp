/*
 * Draws sprites from their names: a PNG if the sprites folder holds one, otherwise a picture built
 * from simple shapes. Draw is the way in for named sprites; it paints animated effects afresh and
 * sends the rest through a cache of textures, painted in white once per name and size and tinted
 * when copied. DrawStill picks the picture by the form of the name, down to a labelled tile when
 * no rule claims it. Shapes are placed in fractions of a frame, u to the right and v up, from -0.5
 * to 0.5. Beam stands apart: it joins two points, with no frame or cache.
 */
#include "platform/desktop/SpriteArt.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/desktop/GradeColors.h"
#include "platform/desktop/InterfaceArt.h"
#include "platform/desktop/InventoryArt.h"
#include "platform/desktop/TextPainter.h"

namespace ravenmark {
namespace {

constexpr float kPi = 3.14159265f;

// Multiplies channel by channel, so a white tint changes nothing and the alphas combine: a
// half-transparent shape under a half-transparent tint ends at a quarter.
Color Tint(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// FNV-1a over the bytes. Sprite colours and the scenery of backgrounds come from it, so changing
// it changes how they look. The unsigned char keeps bytes above 127 from being sign-extended
// before the xor.
uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// Takes a hue of 0 to 1, not degrees, and it must not be negative or the sector would index before
// the table. For a hue of 0.5, h * 6 is 3, x equals c, and sector 3 gives {0, x, c}: cyan. The
// last % 6 brings a hue of exactly 1 back to sector 0.
Color FromHsv(float h, float s, float v) {
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    const int sector = static_cast<int>(h * 6) % 6;
    const float table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {table[sector][0] + m, table[sector][1] + m, table[sector][2] + m, 1};
}

// The parts are views into `name`, so they must not outlive its characters. There is at least one
// part even for an empty name, which is why callers read parts[0] unchecked.
std::vector<std::string_view> SplitName(std::string_view name) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The loop runs one step past the end so that the last part is pushed too: "Fx:Hit:FIRE" gives
    // three parts, and "Fx:" gives "Fx" and an empty one.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == ':') {
            parts.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The label of a tile: the last part of the name, at most a dozen characters, cut between
// characters (never inside one).
std::string ShortLabel(std::string_view name) {
    const size_t cut = name.find_last_of("/:");
    std::string_view tail = cut == std::string_view::npos ? name : name.substr(cut + 1);
    std::string out;
    int characters = 0;
    for (size_t i = 0; i < tail.size() && characters < 12; ++characters) {
        size_t next = i + 1;
        // In UTF-8, bytes of the form 10xxxxxx continue a character, so they are taken along with
        // its first byte: a two-byte letter counts as one of the twelve.
        while (next < tail.size() && (static_cast<unsigned char>(tail[next]) & 0xC0) == 0x80)
            ++next;
        out.append(tail.substr(i, next - i));
        i = next;
    }
    return out;
}

struct Palette {
    Color skyTop, skyBottom, far, ground;
    bool stars;
};

// Background picks a row with (number - 1) % 6, so the 6 there has to match the number of rows
// here. Numbers 1 and 7 share the first row.
constexpr Palette kPalettes[] = {
    {{0.36f, 0.6f, 0.92f, 1}, {0.82f, 0.92f, 1, 1}, {0.42f, 0.62f, 0.46f, 1}, {0.33f, 0.52f, 0.3f, 1}, false},
    {{0.93f, 0.52f, 0.36f, 1},
     {1, 0.84f, 0.6f, 1},
     {0.72f, 0.46f, 0.34f, 1},
     {0.84f, 0.66f, 0.42f, 1},
     false},
    {{0.06f, 0.08f, 0.22f, 1},
     {0.24f, 0.24f, 0.45f, 1},
     {0.14f, 0.15f, 0.3f, 1},
     {0.18f, 0.19f, 0.28f, 1},
     true},
    {{0.12f, 0.1f, 0.1f, 1},
     {0.3f, 0.25f, 0.22f, 1},
     {0.2f, 0.16f, 0.15f, 1},
     {0.26f, 0.21f, 0.18f, 1},
     false},
    {{0.46f, 0.28f, 0.68f, 1},
     {0.84f, 0.66f, 0.92f, 1},
     {0.55f, 0.45f, 0.76f, 1},
     {0.44f, 0.34f, 0.6f, 1},
     true},
    {{0.22f, 0.02f, 0.05f, 1},
     {0.62f, 0.16f, 0.1f, 1},
     {0.3f, 0.05f, 0.06f, 1},
     {0.18f, 0.04f, 0.05f, 1},
     false},
};

// The digits of a name as a number ("fire_12" gives 12); 0 without digits.
int NumberIn(std::string_view text) {
    int number = 0;
    for (char c : text) {
        // Digits are joined wherever they stand, so "a1b2" gives 12. The cap keeps the next
        // multiplication by ten within an int, however long the number is.
        if (std::isdigit(static_cast<unsigned char>(c))) number = std::min(number * 10 + (c - '0'), 1000000);
    }
    return number;
}

// Works byte by byte. The cast matters because toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Sprites that are only a shape to tint: a plain box.
bool IsPlain(std::string_view name) {
    return name == "White" || name == "white" || name == "Square" || name == "UISprite";
}

// Backdrops of other elements (a button's back, a frame, a gauge) draw as a tile without a
// label, so the label never lies under the element's own text.
bool IsBackdrop(std::string_view name) {
    // The match is on the end of the name and is case-sensitive: "HpBar" is a backdrop, "hpbar" is
    // not.
    for (std::string_view end :
         {"Back", "Background", "Frame", "Panel", "Bar", "Fill", "Gauge", "Bg", "BG"}) {
        if (name.ends_with(end)) return true;
    }
    return false;
}

const Color kSkin{1.0f, 0.86f, 0.72f, 1};
const Color kSteel{0.86f, 0.9f, 0.95f, 1};
const Color kWood{0.5f, 0.33f, 0.18f, 1};

}  // namespace

// Gives a name the same colour each time. Hue, saturation and brightness are read from different
// bits of the hash, with saturation held to 0.45-0.64 and brightness to 0.62-0.81, so that no name
// comes out grey, glaring or nearly black.
Color SpriteArt::ColorOfName(std::string_view name) {
    const uint32_t h = Hash(name);
    return FromHsv(static_cast<float>(h % 360) / 360.0f, 0.45f + static_cast<float>((h >> 9) % 20) / 100.0f,
                   0.62f + static_cast<float>((h >> 17) % 20) / 100.0f);
}

// Matches upper-case names only, which is why DrawStill raises the element of the older spelling
// first. No element gives orange; an unknown one gets its hashed colour.
Color SpriteArt::ElementColor(std::string_view element) {
    if (element == "FIRE") return {0.93f, 0.33f, 0.2f, 1};
    if (element == "WATER") return {0.22f, 0.55f, 0.95f, 1};
    if (element == "FOREST") return {0.3f, 0.75f, 0.32f, 1};
    if (element == "LIGHT") return {1.0f, 0.84f, 0.3f, 1};
    if (element == "DARK") return {0.58f, 0.3f, 0.82f, 1};
    if (element == "NORMAL") return {0.72f, 0.7f, 0.64f, 1};
    return element.empty() ? Color{0.95f, 0.6f, 0.25f, 1} : ColorOfName(element);
}

SpriteArt::SpriteArt(SDL_Renderer* renderer, TextPainter& text, std::string spritesFolder)
    : renderer_(renderer), text_(text), spritesFolder_(std::move(spritesFolder)) {}

// The textures belong to the renderer, and SDL frees them along with it, so this has to run while
// the renderer still exists. The PNG map also holds nulls for names without a file.
SpriteArt::~SpriteArt() {
    DropStills();
    for (auto& [name, texture] : pngs_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

// A null result is kept as well, so the disk is asked once per name; a file added later is not
// noticed for a name already looked up. "Figure:Tanker:FIRE:SS" is looked for as
// "Figure_Tanker_FIRE_SS.png".
SDL_Texture* SpriteArt::PngFor(std::string_view name) {
    if (auto found = pngs_.find(name); found != pngs_.end()) return found->second;
    std::string file(name);
    std::replace(file.begin(), file.end(), ':', '_');
    std::replace(file.begin(), file.end(), '/', '_');
    const std::string path = spritesFolder_ + "/" + file + ".png";
    SDL_Texture* texture = nullptr;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) texture = IMG_LoadTexture(renderer_, path.c_str());
    pngs_.emplace(std::string(name), texture);
    return texture;
}

// Copies a texture onto a frame that may be turned or mirrored. `pad` enlarges the target around
// the same centre and must be the factor the texture was made with, or the picture changes size.
void SpriteArt::Blit(SDL_Texture* texture, const Frame2D& f, Color tint, float pad) {
    const float w = f.Width() * pad, h = f.Height() * pad;
    // The sign of the cross product tells a mirrored frame from a turned one. On screen y runs
    // down, so upright axes (1, 0) and (0, -1) give -1, and with U flipped to (-1, 0) they give
    // +1.
    const bool mirrored = f.axisU.x * f.axisV.y - f.axisU.y * f.axisV.x > 0;
    // The flip already turns the picture round, so the angle is taken from the reversed U axis.
    // Without this a mirrored sprite would also be rotated by 180 degrees.
    const Point u = mirrored ? Point{-f.axisU.x, -f.axisU.y} : f.axisU;
    const double angle = -std::atan2(-u.y, u.x) * 180.0 / kPi;
    const SDL_FRect target{f.origin.x - w / 2, f.origin.y - h / 2, w, h};
    const SDL_Color c = ToSdl(tint);
    // The colour and alpha factors stay on the texture, and one texture serves many tints, so they
    // are set before every copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// A PNG wins over every drawn form, effects included: a file "Fx_Hit.png" replaces the moving
// "Fx:Hit" with a fixed image.
void SpriteArt::Draw(Painter& p, std::string_view name, const Frame2D& f, Color tint, double time) {
    if (name.empty() || tint.a <= 0) return;
    if (SDL_Texture* png = PngFor(name)) return Blit(png, f, tint, 1.0f);
    const auto parts = SplitName(name);
    // Effects move with the clock and are drawn afresh; everything else is drawn once per size
    // into a texture and copied from then on.
    if (parts[0] == "Fx" && parts.size() >= 2)
        return Effect(p, parts[1], parts.size() >= 3 ? parts[2] : "", f, tint, time);
    // Some shapes reach past their frame: a figure's grade marks go up to v = 0.55 while the frame
    // ends at 0.5. Such stills get a texture enlarged by kStillPad; a "Background:N" fills its
    // frame and is cut at the edge.
    const float pad = parts[0] == "Background" ? 1.0f : kStillPad;
    if (SDL_Texture* still = Still(p, name, f, pad)) return Blit(still, f, tint, pad);
    // Reached when no texture could be used, because of the size or a failed creation; the shapes
    // then go straight to the current target.
    DrawStill(p, name, f, tint);
}

// Returns the cached texture for a name at a whole-pixel size, painting it on first use. The cache
// keeps ownership, and a later call may empty it, so the pointer is for use at once. Widths of
// 99.8 and 100.3 share the entry for 100, and Blit stretches it to the exact size.
SDL_Texture* SpriteArt::Still(Painter& p, std::string_view name, const Frame2D& f, float pad) {
    const int w = static_cast<int>(std::lround(f.Width())), h = static_cast<int>(std::lround(f.Height()));
    if (w < 2 || h < 2 || w > 4096 || h > 4096) return nullptr;
    const std::string key = std::string(name) + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (auto found = stills_.find(key); found != stills_.end()) return found->second;
    // A full cache is emptied as a whole; stills that are still in use are painted again when next
    // drawn.
    if (stills_.size() >= kMaxStills) DropStills();
    const int tw = static_cast<int>(std::ceil(static_cast<float>(w) * pad));
    const int th = static_cast<int>(std::ceil(static_cast<float>(h) * pad));
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (!texture) return nullptr;
    // With blending, the pixels left transparent around the shape let the scene show through.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Switching the target resets the clip, so the caller's clip is put back afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The sprite keeps its own size in the middle of the padded texture: with a pad of 1.5, a 100
    // x 60 sprite would sit in one of 150 x 90. White is used because the tint comes later, in
    // Blit, so the tint need not be part of the key.
    DrawStill(p, name,
              Frame2D::Box(static_cast<float>(tw) / 2, static_cast<float>(th) / 2, static_cast<float>(w),
                           static_cast<float>(h)),
              Color::White());
    // The target must go back before the clip, since switching it afterwards would reset the clip
    // again. A null rectangle turns clipping off, as it was.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    stills_.emplace(key, texture);
    return texture;
}

void SpriteArt::DropStills() {
    for (auto& [key, texture] : stills_)
        SDL_DestroyTexture(texture);
    stills_.clear();
}

// The first rule that fits wins, so their order matters: the "Ring" ending, for instance, is
// tested before any prefix.
void SpriteArt::DrawStill(Painter& p, std::string_view name, const Frame2D& f, Color tint) {
    if (IsPlain(name)) return p.RoundedBox(f, 0.0f, tint);
    if (name.ends_with("Ring")) {  // a selection or targeting ring around a combatant's feet
        p.Ellipse(f, Tint({1, 1, 1, 0.18f}, tint));
        return p.Ring(f, 0.07f, tint);
    }
    // Older spellings in the content: "Background_3", and character templates named
    // "Characters/<element>_<number>", drawn as figures until they name their role and grade.
    if (name.starts_with("Background_"))
        return Background(p, std::max(1, NumberIn(name.substr(11))), f, tint);
    if (name.starts_with("Characters/")) {
        const std::string_view rest = name.substr(11);
        const std::string element = Upper(rest.substr(0, rest.find('_')));
        // Role and grade are derived from the number: "Characters/fire_7" gives role 7 / 6 = 1,
        // Tanker, and grade 7 / 3 = 2, S. The pairs repeat after 30 numbers.
        const int number = NumberIn(rest);
        constexpr const char* kRoles[] = {"Dealer", "Tanker", "Supporter", "Debuffer", "Multi"};
        constexpr const char* kGrades[] = {"B", "A", "S", "SS", "SSS"};
        return Figure(p, kRoles[(number / 6) % 5], element, kGrades[(number / 3) % 5], f, tint);
    }
    const auto parts = SplitName(name);
    if (parts[0] == "Figure" && parts.size() >= 4) return Figure(p, parts[1], parts[2], parts[3], f, tint);
    if (parts[0] == "Background" && parts.size() >= 2)
        return Background(p, std::max(1, NumberIn(parts[1])), f, tint);
    // These two report whether they knew the name and drew it; only a name that both turn down
    // becomes a tile.
    if (DrawInterfaceSprite(p, text_, name, f, tint)) return;
    if (DrawInventoryIcon(p, name, f, tint)) return;
    Tile(p, name, f, tint);
}

// Builds a combatant from back to front, later shapes covering earlier ones: shadow, legs, body
// and gear by role, head, headgear, grade marks. It faces towards +u; a mirrored frame turns it
// the other way.
void SpriteArt::Figure(Painter& p, std::string_view role, std::string_view element, std::string_view grade,
                       const Frame2D& f, Color tint) {
    const Color body = ElementColor(element), dark = Shade(body, 0.55f), light = Shade(body, 1.35f);
    // The helpers take a centre and a size in fractions of the frame, so a figure scales with it.
    // They also apply the tint, which direct calls to the painter must do themselves.
    auto fill = [&](float u, float v, float w, float h, float r, Color c) {
        p.RoundedBox(f.Sub(u, v, w, h), r, Tint(c, tint));
    };
    auto oval = [&](float u, float v, float w, float h, Color c) {
        p.Ellipse(f.Sub(u, v, w, h), Tint(c, tint));
    };
    auto line = [&](float u0, float v0, float u1, float v1, float width, Color c) {
        // The width is a fraction of the frame's width, but at least one pixel so that thin
        // strokes survive on small figures.
        p.Line(f.Map(u0, v0), f.Map(u1, v1), std::max(1.0f, f.Width() * width), Tint(c, tint));
    };
    oval(0, -0.46f, 0.72f, 0.1f, {0, 0, 0, 0.35f});  // the ground shadow
    fill(-0.09f, -0.34f, 0.12f, 0.24f, 0.4f, dark);  // legs
    fill(0.09f, -0.34f, 0.12f, 0.24f, 0.4f, dark);
    if (role == "Tanker") {
        fill(0, -0.06f, 0.48f, 0.42f, 0.3f, body);
        fill(0.24f, -0.08f, 0.3f, 0.44f, 0.35f, Shade(kSteel, 0.8f));
        oval(0.24f, -0.06f, 0.14f, 0.14f, light);
    } else if (role == "Supporter") {
        p.Polygon(f, {{-0.26f, -0.4f}, {0.26f, -0.4f}, {0.13f, 0.16f}, {-0.13f, 0.16f}}, Tint(body, tint));
        line(0.3f, -0.44f, 0.3f, 0.3f, 0.035f, kWood);
        oval(0.3f, 0.34f, 0.16f, 0.16f, WithAlpha(light, 0.5f));
        oval(0.3f, 0.34f, 0.09f, 0.09f, {1, 1, 0.9f, 1});
    } else if (role == "Debuffer") {
        p.Polygon(f, {{-0.24f, -0.4f}, {0.24f, -0.4f}, {0.15f, 0.14f}, {-0.15f, 0.14f}}, Tint(dark, tint));
        fill(0, -0.02f, 0.3f, 0.3f, 0.4f, body);
        oval(0.27f, 0.02f, 0.18f, 0.18f, WithAlpha({0.5f, 0.1f, 0.7f, 1}, 0.55f));
        oval(0.27f, 0.02f, 0.08f, 0.08f, {0.95f, 0.7f, 1, 1});
    } else if (role == "Multi") {
        fill(0, -0.05f, 0.34f, 0.38f, 0.35f, body);
        line(0.2f, 0.28f, 0.3f, 0.12f, 0.03f, kWood);  // the bow in three strokes, its string straight
        line(0.3f, 0.12f, 0.3f, -0.2f, 0.03f, kWood);
        line(0.3f, -0.2f, 0.2f, -0.36f, 0.03f, kWood);
        line(0.2f, 0.28f, 0.2f, -0.36f, 0.01f, {1, 1, 1, 0.8f});
    } else {  // Dealer, and any role the art does not know
        fill(0, -0.05f, 0.34f, 0.4f, 0.35f, body);
        line(0.2f, -0.1f, 0.42f, 0.36f, 0.05f, kSteel);
        line(0.14f, -0.02f, 0.28f, -0.14f, 0.04f, kWood);
    }
    // The head, eyes towards the facing side, and a cap in the role's style.
    oval(0, 0.25f, 0.26f, 0.26f, kSkin);
    oval(0.05f, 0.25f, 0.035f, 0.05f, {0.15f, 0.1f, 0.1f, 1});
    oval(0.1f, 0.25f, 0.035f, 0.05f, {0.15f, 0.1f, 0.1f, 1});
    if (role == "Tanker") {
        fill(0, 0.33f, 0.3f, 0.14f, 0.3f, Shade(kSteel, 0.7f));
    } else if (role == "Supporter") {
        p.Polygon(f, {{-0.17f, 0.31f}, {0.17f, 0.31f}, {0.0f, 0.5f}}, Tint(light, tint));
    } else if (role == "Debuffer") {
        p.Polygon(f, {{-0.17f, 0.2f}, {0.17f, 0.2f}, {0.06f, 0.48f}, {-0.12f, 0.4f}}, Tint(dark, tint));
    } else {
        p.Ellipse(f.Sub(-0.02f, 0.33f, 0.28f, 0.14f), Tint(dark, tint));
    }
    // The grade: one mark for B up to five for SSS, in the grade's colour.
    const int rank = GradeRank(grade);
    for (int i = 0; i < rank; ++i) {
        // Centres the row on the figure: three marks stand at -0.1, 0 and 0.1, two at -0.05 and
        // 0.05. Each is 0.07 wide, which leaves a gap of 0.03.
        const float u = (static_cast<float>(i) - static_cast<float>(rank - 1) / 2) * 0.1f;
        p.Polygon(f, {{u, 0.55f}, {u + 0.035f, 0.51f}, {u, 0.47f}, {u - 0.035f, 0.51f}},
                  Tint(GradeColor(rank), tint));
    }
}

// Paints sky, stars, hills and ground in that order, each covering part of the one before.
// `number` must be at least 1. It also seeds the scenery, so 1 and 7 share colours but not hills.
void SpriteArt::Background(Painter& p, int number, const Frame2D& f, Color tint) {
    const Palette& pal = kPalettes[(number - 1) % 6];
    const Point a = f.Map(-0.5f, 0.5f), b = f.Map(0.5f, -0.5f);
    // The gradients fill upright screen rectangles, so the two corners are sorted into a top-left
    // point and a positive size, which also serves a mirrored frame.
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y), w = std::fabs(b.x - a.x),
                h = std::fabs(b.y - a.y);
    // The sky takes the top 62 percent, which puts the horizon at v = 0.5 - 0.62 = -0.12, the
    // height the hills are centred on. These numbers have to change together.
    p.Gradient(x, y, w, h * 0.62f, Tint(pal.skyTop, tint), Tint(pal.skyBottom, tint));
    const uint32_t seed = Hash(std::to_string(number));
    if (pal.stars) {
        for (int i = 0; i < 40; ++i) {
            // Unsigned arithmetic wraps round, which scatters the values; the same number gives
            // the same stars. They fall between v = 0.5 and 0.151, well above the horizon.
            const uint32_t s = seed * (i + 7) * 2654435761u;
            const float u = static_cast<float>(s % 1000) / 1000 - 0.5f,
                        v = 0.5f - static_cast<float>((s >> 10) % 350) / 1000;
            p.Ellipse(f.Sub(u, v, 0.004f, 0.007f), Tint({1, 1, 0.9f, 0.8f}, tint));
        }
    }
    // Far hills: half ellipses standing on the horizon.
    for (int i = 0; i < 6; ++i) {
        const uint32_t s = (seed + i * 977) * 2246822519u;
        // Hills start 0.22 apart and shift by at most 0.059, so neighbouring centres are never
        // more than 0.279 apart. With a width of at least 0.3 they overlap and leave no gap.
        const float u = -0.55f + static_cast<float>(i) * 0.22f + static_cast<float>(s % 60) / 1000;
        const float width = 0.3f + static_cast<float>((s >> 8) % 200) / 1000,
                    height = 0.2f + static_cast<float>((s >> 16) % 150) / 1000;
        p.Ellipse(f.Sub(u, -0.12f, width, height), Tint(Shade(pal.far, 0.9f + 0.05f * (i % 3)), tint));
    }
    // Drawn after the hills to hide their lower halves. The extra pixel of height covers a gap
    // that rounding could leave at the bottom edge.
    p.Gradient(x, y + h * 0.62f, w, h * 0.38f + 1, Tint(Shade(pal.ground, 1.1f), tint),
               Tint(Shade(pal.ground, 0.7f), tint));
    p.FillRect(x, y + h * 0.62f, w, std::max(1.0f, h * 0.004f), Tint(Shade(pal.ground, 1.3f), tint));
}

// Paints one moment of an effect. Motion is computed from `time` alone, with nothing kept between
// frames, so the same time gives the same picture. An unknown kind becomes a plain glow.
void SpriteArt::Effect(Painter& p, std::string_view kind, std::string_view element, const Frame2D& f,
                       Color tint, double time) {
    const float t = static_cast<float>(time);
    const float pulse = 1.0f + 0.08f * std::sin(t * 18.0f);
    // Three discs, one over the other: a faint halo that pulses by 8 percent, a solid disc and a
    // pale core, both of steady size.
    auto glow = [&](float u, float v, float size, Color c) {
        p.Ellipse(f.Sub(u, v, size * pulse, size * pulse), Tint(WithAlpha(c, 0.35f * c.a), tint));
        p.Ellipse(f.Sub(u, v, size * 0.6f, size * 0.6f), Tint(c, tint));
        p.Ellipse(f.Sub(u, v, size * 0.25f, size * 0.25f), Tint({1, 1, 0.95f, c.a}, tint));
    };
    auto label = [&](const char* text, Color c) {
        // Only the centre and a size are passed on, so the text does not follow the frame's
        // rotation or mirroring.
        const Point at = f.Map(0, 0);
        text_.Label(text, at.x, at.y, f.Height() * 0.5f, Tint(c, tint));
    };
    const Color c = ElementColor(element);
    if (kind == "Explosion" || kind == "Hit") {
        const int rays = kind == "Hit" ? 4 : 8;
        for (int i = 0; i < rays; ++i) {
            // Spreads the rays evenly, 90 degrees apart for a hit and 45 for an explosion, and
            // turns them by two radians a second.
            const float a = static_cast<float>(i) * 2 * kPi / rays + t * 2;
            // `cb` belongs to the base corner at a + 0.25 and `sb` to the one at a - 0.25; the
            // other two values are worked out in the polygon below.
            const float ca = std::cos(a), sa = std::sin(a), cb = std::cos(a + 0.25f),
                        sb = std::sin(a - 0.25f);
            p.Polygon(f,
                      {{0.12f * std::cos(a - 0.25f), 0.12f * sb},
                       {0.5f * ca * pulse, 0.5f * sa * pulse},
                       {0.12f * cb, 0.12f * std::sin(a + 0.25f)}},
                      Tint(WithAlpha(Shade(c, 1.3f), 0.85f), tint));
        }
        // Drawn last to hide the rays' bases, which lie 0.12 from the centre; a hit's solid disc
        // has a radius of 0.45 * 0.6 / 2 = 0.135.
        glow(0, 0, kind == "Hit" ? 0.45f : 0.75f, c);
    } else if (kind == "Bullet") {
        // The faint trail reaches back to u = -0.55 and the bright head sits ahead of the centre,
        // so the frame's +u has to point along the flight.
        p.Ellipse(f.Sub(-0.15f, 0, 0.8f, 0.3f), Tint(WithAlpha(c, 0.4f), tint));
        p.Ellipse(f.Sub(0.1f, 0, 0.5f, 0.26f), Tint(c, tint));
        p.Ellipse(f.Sub(0.18f, 0, 0.26f, 0.14f), Tint({1, 1, 0.95f, 1}, tint));
    } else if (kind == "Projectile") {
        glow(0, 0, 0.7f, c);
        // The ring's height swings between 0.18 and 0.54 while its width stays at 0.9, which looks
        // like a hoop tilting.
        p.Ring(f.Sub(0, 0, 0.9f, 0.9f * (0.4f + 0.2f * std::sin(t * 6))), 0.06f, Tint(Shade(c, 1.4f), tint));
    } else if (kind == "Chain") {
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3 + t * 9;
            p.Line(f.Map(0, 0), f.Map(0.45f * std::cos(a), 0.45f * std::sin(a)),
                   std::max(1.0f, f.Width() * 0.05f), Tint(Shade(c, 1.3f), tint));
        }
        glow(0, 0, 0.5f, c);
    } else if (kind == "BeamStart" || kind == "BeamEnd" || kind == "Beam") {
        glow(0, 0, kind == "BeamEnd" ? 0.7f : 0.9f, c);
    } else if (kind == "Stun") {
        for (int i = 0; i < 3; ++i) {
            // The three stars are a third of a turn apart on a flat ellipse, 0.32 by 0.1, so they
            // seem to circle a head seen from the side.
            const float a = t * 4 + static_cast<float>(i) * 2 * kPi / 3;
            const float u = 0.32f * std::cos(a), v = 0.1f * std::sin(a);
            p.Polygon(f, {{u, v + 0.09f}, {u + 0.05f, v}, {u, v - 0.09f}, {u - 0.05f, v}},
                      Tint({1, 0.9f, 0.2f, 1}, tint));
        }
    } else if (kind == "Sleep") {
        label("Z z", {0.8f, 0.85f, 1, 1});
    } else if (kind == "Shield" || kind == "Invincibility") {
        const Color ring = kind == "Shield" ? Color{0.5f, 0.8f, 1, 0.8f} : Color{1, 0.85f, 0.3f, 0.9f};
        p.Ellipse(f, Tint(WithAlpha(ring, 0.15f), tint));
        p.Ring(f.Sub(0, 0, pulse, pulse), 0.04f, Tint(ring, tint));
    } else if (kind == "Buff" || kind == "Debuff") {
        const bool up = kind == "Buff";
        const Color arrow = up ? Color{0.4f, 0.95f, 0.45f, 1} : Color{0.75f, 0.35f, 0.95f, 1};
        // `s` turns the one arrow shape up or down. The bob is added without it, so both kinds
        // sway in the same way.
        const float s = up ? 1.0f : -1.0f, bob = 0.05f * std::sin(t * 5);
        p.Polygon(f, {{0, s * 0.4f + bob}, {0.25f, bob}, {-0.25f, bob}}, Tint(arrow, tint));
        p.RoundedBox(f.Sub(0, -s * 0.18f + bob, 0.18f, 0.36f), 0.1f, Tint(arrow, tint));
    } else if (kind == "Poison") {
        for (int i = 0; i < 3; ++i) {
            // Each bubble climbs from v = -0.5 to 0.5 in about 1.7 seconds and starts again, a
            // third of the way apart from the next. It fades from 0.85 to 0.25 on the way, which
            // softens the jump back.
            const float v = std::fmod(t * 0.6f + static_cast<float>(i) / 3, 1.0f) - 0.5f;
            p.Ellipse(f.Sub(-0.2f + 0.2f * i, v, 0.16f, 0.16f),
                      Tint({0.5f, 0.9f, 0.2f, 0.85f - (v + 0.5f) * 0.6f}, tint));
        }
    } else if (kind == "Burn") {
        const float flicker = 0.9f + 0.1f * std::sin(t * 23);
        p.Polygon(f, {{-0.3f, -0.2f}, {0.3f, -0.2f}, {0.05f, 0.45f * flicker}},
                  Tint({1, 0.45f, 0.1f, 0.9f}, tint));
        p.Ellipse(f.Sub(0, -0.2f, 0.6f, 0.35f), Tint({1, 0.45f, 0.1f, 0.9f}, tint));
        p.Ellipse(f.Sub(0, -0.17f, 0.3f, 0.3f * flicker), Tint({1, 0.9f, 0.4f, 1}, tint));
    } else if (kind == "Provocation") {
        p.Ellipse(f.Sub(0, 0, 0.7f, 0.7f), Tint({0.85f, 0.15f, 0.15f, 0.9f}, tint));
        label("!", {1, 1, 1, 1});
    } else if (kind == "Heal") {
        p.RoundedBox(f.Sub(0, 0, 0.18f, 0.6f), 0.2f, Tint({0.4f, 1, 0.5f, 1}, tint));
        p.RoundedBox(f.Sub(0, 0, 0.6f, 0.18f), 0.2f, Tint({0.4f, 1, 0.5f, 1}, tint));
    } else {
        // Without an element the colour comes from the kind's own name, so that different unknown
        // kinds can be told apart.
        glow(0, 0, 0.7f, element.empty() ? ColorOfName(kind) : c);
    }
}

void SpriteArt::Tile(Painter& p, std::string_view name, const Frame2D& f, Color tint) {
    const Color base = ColorOfName(name);
    // A border of a few pixels whatever the size, so a panel and an icon read alike.
    const float border = std::clamp(std::min(f.Width(), f.Height()) * 0.05f, 1.5f, 6.0f);
    // The border is taken off both sides, as a fraction of the frame: at 100 x 100 it is 5 pixels
    // and the inner box measures 0.9. The max avoids dividing by zero.
    const float inU = 1 - 2 * border / std::max(1.0f, f.Width()),
                inV = 1 - 2 * border / std::max(1.0f, f.Height());
    p.RoundedBox(f, 0.18f, Tint(Shade(base, 0.6f), tint));
    p.RoundedBox(f.Sub(0, 0, inU, inV), 0.16f, Tint(base, tint));
    p.RoundedBox(f.Sub(0, inV * 0.25f, inU * 0.94f, inV * 0.4f), 0.16f,
                 Tint(WithAlpha(Shade(base, 1.25f), 0.5f), tint));
    const std::string label = IsBackdrop(name) ? std::string() : ShortLabel(name);
    if (label.empty()) return;
    // Fits the text by its length in bytes, counted as at least four so that a short label does
    // not grow too large. On a 100 x 100 tile "Sword" gets min(30, 150 / 5, 34) = 30.
    const float byWidth = f.Width() * 1.5f / static_cast<float>(std::max<size_t>(4, label.size()));
    const float size = std::min({f.Height() * 0.3f, byWidth, 34.0f});
    // Text under six pixels would be unreadable, so the tile stays blank.
    if (size < 6) return;
    const Point at = f.Map(0, 0);
    text_.Label(label, at.x, at.y, size, Tint({1, 1, 1, 1}, tint));
}

// Draws a beam from a to b in screen pixels. The texture is never loaded: its name only selects
// the colour and the chain style, and its offset moves the pattern.
void SpriteArt::Beam(Painter& p, std::string_view texture, Point a, Point b, float width, Color tint,
                     double time, float textureOffset) {
    std::string_view element;
    for (std::string_view e : {"FIRE", "WATER", "FOREST", "LIGHT", "DARK", "NORMAL"}) {
        // There is no early exit, so if a name holds several elements, the last one in this list
        // decides.
        if (texture.find(e) != std::string_view::npos) element = e;
    }
    const Color c = element.empty() ? (texture.empty() ? Color{0.6f, 0.85f, 1, 1} : ColorOfName(texture))
                                    : ElementColor(element);
    const bool chain =
        texture.find("Chain") != std::string_view::npos || texture.find("chain") != std::string_view::npos;
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    // Besides skipping a beam too short to see, this keeps the divisions by `length` below away
    // from zero.
    if (length < 1) return;
    if (chain) {
        // A jagged bolt whose kinks move with the texture offset.
        const float nx = -dy / length, ny = dx / length;
        Point last = a;
        constexpr int kSegments = 10;
        for (int i = 1; i <= kSegments; ++i) {
            const float k = static_cast<float>(i) / kSegments;
            // Kinks are pushed sideways by up to one beam width. The last one gets no push, so the
            // bolt ends exactly at b.
            const float jitter = i == kSegments ? 0
                                                : std::sin(static_cast<float>(i) * 2.7f + textureOffset * 7 +
                                                           static_cast<float>(time) * 30) *
                                                      width;
            const Point next{a.x + dx * k + nx * jitter, a.y + dy * k + ny * jitter};
            p.Line(last, next, width * 0.5f, Tint(WithAlpha(c, 0.5f), tint));
            p.Line(last, next, width * 0.18f, Tint({1, 1, 1, 1}, tint));
            last = next;
        }
        return;
    }
    p.Line(a, b, width, Tint(WithAlpha(c, 0.35f), tint));
    p.Line(a, b, width * 0.6f, Tint(WithAlpha(c, 0.8f), tint));
    p.Line(a, b, width * 0.22f, Tint({1, 1, 1, 0.95f}, tint));
    // Bright motes run along the beam with its scrolled texture.
    const float spacing = std::max(width * 1.5f, 12.0f);
    // The pattern repeats every `spacing`, so only the remainder matters. With a spacing of 30, no
    // offset and a time of 0.1, the shift is 12 and the motes stand at 12, 42, 72 and so on.
    const float shift = std::fmod(textureOffset * spacing + static_cast<float>(time) * spacing * 4, spacing);
    for (float d = shift; d < length; d += spacing) {
        const Point m{a.x + dx * d / length, a.y + dy * d / length};
        p.Ellipse(Frame2D::Box(m.x, m.y, width * 0.5f, width * 0.3f),
                  Tint(WithAlpha(Shade(c, 1.5f), 0.9f), tint));
    }
}

}  // namespace ravenmark
