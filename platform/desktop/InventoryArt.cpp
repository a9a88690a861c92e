#include "platform/desktop/InventoryArt.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ravenmark {
namespace {

Color Tint(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// A bright colour of its own for each number, neighbours far apart on the colour wheel.
Color ColourOf(int number) {
    const float h = std::fmod(static_cast<float>(number) * 0.382f, 1.0f);
    const float s = 0.55f, v = 0.92f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    const int sector = static_cast<int>(h * 6) % 6;
    const float table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {table[sector][0] + m, table[sector][1] + m, table[sector][2] + m, 1};
}

void Crest(Painter& p, const Frame2D& f, Color colour, Color tint) {
    const Color metal{0.86f, 0.88f, 0.92f, 1};
    p.Polygon(f, {{-0.34f, 0.36f}, {0.34f, 0.36f}, {0.3f, -0.06f}, {0, -0.42f}, {-0.3f, -0.06f}},
              Tint(Shade(colour, 0.55f), tint));
    p.Polygon(f, {{-0.27f, 0.29f}, {0.27f, 0.29f}, {0.24f, -0.04f}, {0, -0.33f}, {-0.24f, -0.04f}},
              Tint(colour, tint));
    const float w = std::max(2.0f, f.Width() * 0.07f);
    p.Line(f.Map(-0.26f, -0.3f), f.Map(0.3f, 0.3f), w, Tint(metal, tint));
    p.Line(f.Map(-0.26f, -0.06f), f.Map(-0.02f, -0.3f), w, Tint(Shade(metal, 0.7f), tint));
}

void Flask(Painter& p, const Frame2D& f, Color colour, Color tint) {
    const Color glass{0.85f, 0.92f, 1.0f, 0.55f};
    p.RoundedBox(f.Sub(0, 0.2f, 0.22f, 0.3f), 0.3f, Tint(glass, tint));
    p.Ellipse(f.Sub(0, -0.12f, 0.66f, 0.6f), Tint(glass, tint));
    p.Ellipse(f.Sub(0, -0.15f, 0.56f, 0.5f), Tint(colour, tint));
    p.Ellipse(f.Sub(-0.13f, -0.02f, 0.12f, 0.12f), Tint({1, 1, 1, 0.7f}, tint));
    p.RoundedBox(f.Sub(0, 0.37f, 0.28f, 0.1f), 0.3f, Tint({0.55f, 0.36f, 0.2f, 1}, tint));
}

void Gem(Painter& p, const Frame2D& f, Color colour, Color tint) {
    p.Polygon(f, {{-0.36f, 0.12f}, {-0.18f, 0.34f}, {0.18f, 0.34f}, {0.36f, 0.12f}, {0, -0.4f}},
              Tint(Shade(colour, 0.7f), tint));
    p.Polygon(f, {{-0.2f, 0.12f}, {-0.1f, 0.3f}, {0.1f, 0.3f}, {0.2f, 0.12f}, {0, -0.3f}},
              Tint(colour, tint));
    p.Polygon(f, {{-0.36f, 0.12f}, {-0.18f, 0.34f}, {0.18f, 0.34f}, {0.36f, 0.12f}},
              Tint(Shade(colour, 1.3f), tint));
}

}  // namespace

bool DrawInventoryIcon(Painter& p, std::string_view name, const Frame2D& f, Color tint) {
    constexpr std::string_view kFolder = "Icons/";
    if (!name.starts_with(kFolder)) return false;
    const std::string_view rest = name.substr(kFolder.size());
    const size_t cut = rest.rfind('_');
    if (cut == std::string_view::npos) return false;
    const std::string_view kind = rest.substr(0, cut), digits = rest.substr(cut + 1);
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    const Color colour = ColourOf(number);
    if (kind == "equipment") return Crest(p, f, colour, tint), true;
    if (kind == "item") return Flask(p, f, colour, tint), true;
    if (kind == "relic") return Gem(p, f, colour, tint), true;
    return false;
}

}  // namespace ravenmark
