/*
 * Draws the interface's panels, buttons, marks and icons from plain shapes. DrawInterfaceSprite
 * sorts a name by its prefix, sends icons on to Icon and calls the helper that fits; false means
 * nothing was drawn. Helpers place their parts as shares of the frame, measured from its centre
 * with the second coordinate upward, and later parts cover earlier ones. The caller's tint reaches
 * every part, by its alpha at least, so fading the tint fades the whole picture.
 */
#include "platform/desktop/InterfaceArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/desktop/TextPainter.h"

namespace ravenmark {
namespace {

Color Tint(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// A box inset by `pixels` on every side.
Frame2D Inset(const Frame2D& f, float pixels) {
    // A 100 by 50 box inset by 5 keeps 0.9 of its width and 0.8 of its height: 90 by 40. Sides
    // count as at least one pixel to avoid dividing by zero, and a box too small for the inset
    // shrinks to nothing instead of going negative.
    const float w = std::max(1.0f, f.Width()), h = std::max(1.0f, f.Height());
    return f.Sub(0, 0, std::max(0.0f, 1 - 2 * pixels / w), std::max(0.0f, 1 - 2 * pixels / h));
}

// The rounding radius, as a share of the shorter side, that gives `pixels` of rounding.
float Round(const Frame2D& f, float pixels) {
    // 12 pixels on a 200 by 60 box give 12 / 60 = 0.2. A radius that went negative when a caller
    // took off its border becomes 0.
    return std::clamp(pixels / std::max(1.0f, std::min(f.Width(), f.Height())), 0.0f, 0.5f);
}

void Surface(Painter& p, const Frame2D& f, Color tint, float cornerPixels, bool raised) {
    // The border is what shows of the darker outer box around the inner one: 3 pixels for a
    // shorter side of 100, and 4, the cap, for 200.
    const float border = std::clamp(std::min(f.Width(), f.Height()) * 0.03f, 1.5f, 4.0f);
    p.RoundedBox(f, Round(f, cornerPixels), Tint(Shade(Color::White(), 0.62f), tint));
    const Frame2D inner = Inset(f, border);
    // Taking the border off the radius keeps the inner curve parallel to the outer one.
    p.RoundedBox(inner, Round(inner, cornerPixels - border), tint);
    if (raised) {
        // A lighter upper half: the face catches the light.
        const Frame2D top = inner.Sub(0, 0.24f, 0.97f, 0.48f);
        // Only the tint's alpha is used, so the light stays white on a button of any colour.
        p.RoundedBox(top, Round(top, cornerPixels - border), Tint({1, 1, 1, 0.16f}, {1, 1, 1, tint.a}));
    }
}

void Cell(Painter& p, const Frame2D& f, Color tint) {
    const float border = std::clamp(std::min(f.Width(), f.Height()) * 0.05f, 2.0f, 8.0f);
    const float corner = std::min(f.Width(), f.Height()) * 0.12f;
    p.RoundedBox(f, Round(f, corner), tint);
    const Frame2D inner = Inset(f, border);
    // The dark face ignores the tint's colour, which comes back as a thin wash in the next box.
    p.RoundedBox(inner, Round(inner, corner - border), Tint({0.2f, 0.21f, 0.26f, 1}, {1, 1, 1, tint.a}));
    p.RoundedBox(inner, Round(inner, corner - border), Tint(WithAlpha(tint, 0.18f), {1, 1, 1, tint.a}));
}

void Highlight(Painter& p, const Frame2D& f, Color tint) {
    const float corner = std::min(f.Width(), f.Height()) * 0.3f;
    p.RoundedBox(f, Round(f, corner), Tint({1, 1, 1, 0.28f}, tint));
    p.RoundedBox(Inset(f, 3), Round(f, corner - 3), Tint({1, 1, 1, 0.55f}, tint));
}

void Gem(Painter& p, const Frame2D& f, Color c, Color tint) {
    p.Polygon(f, {{0, -0.42f}, {0.4f, 0.08f}, {0.24f, 0.34f}, {-0.24f, 0.34f}, {-0.4f, 0.08f}},
              Tint(c, tint));
    // The facets reuse the body's corners: this one rises from the bottom point to the top edge,
    // the next lies half clear along the flat top.
    p.Polygon(f, {{0, -0.42f}, {0.14f, 0.08f}, {0, 0.34f}, {-0.14f, 0.08f}}, Tint(Shade(c, 1.35f), tint));
    p.Polygon(f, {{-0.24f, 0.34f}, {0.24f, 0.34f}, {0.14f, 0.08f}, {-0.14f, 0.08f}},
              Tint(WithAlpha(Shade(c, 1.6f), 0.8f), tint));
}

void Coin(Painter& p, const Frame2D& f, Color tint) {
    const Color gold{1.0f, 0.78f, 0.22f, 1};
    // The darker disc reaches down to -0.46 and the gold one to -0.40, leaving a crescent below
    // that reads as the coin's thickness.
    p.Ellipse(f.Sub(0, -0.03f, 0.86f, 0.86f), Tint(Shade(gold, 0.6f), tint));
    p.Ellipse(f.Sub(0, 0.02f, 0.84f, 0.84f), Tint(gold, tint));
    p.Ring(f.Sub(0, 0.02f, 0.62f, 0.62f), 0.07f, Tint(Shade(gold, 0.8f), tint));
    p.RoundedBox(f.Sub(0, 0.02f, 0.12f, 0.34f), 0.4f, Tint(Shade(gold, 1.25f), tint));
}

void Scroll(Painter& p, const Frame2D& f, Color c, Color tint) {
    const Color paper{0.96f, 0.9f, 0.76f, 1};
    p.RoundedBox(f.Sub(0, 0, 0.62f, 0.7f), 0.1f, Tint(paper, tint));
    // The rods span 0.29 to 0.43 and so cover the paper's ends at 0.35; only they take the colour
    // `c`.
    p.RoundedBox(f.Sub(0, 0.36f, 0.8f, 0.14f), 0.5f, Tint(c, tint));
    p.RoundedBox(f.Sub(0, -0.36f, 0.8f, 0.14f), 0.5f, Tint(c, tint));
    for (float v : {0.12f, -0.02f, -0.16f})
        p.RoundedBox(f.Sub(0, v, 0.4f, 0.04f), 0.5f, Tint(Shade(paper, 0.7f), tint));
}

// An open lock lifts its shackle out of the body and to the side.
void Lock(Painter& p, const Frame2D& f, Color tint, bool open = false) {
    const Color metal{0.98f, 0.82f, 0.3f, 1};
    // The shackle is drawn first so that the body, whose top is at 0.10, hides its lower end,
    // which lies at -0.12 when closed and 0.02 when open.
    p.Ring(open ? f.Sub(0.18f, 0.3f, 0.5f, 0.56f) : f.Sub(0, 0.16f, 0.5f, 0.56f), 0.14f,
           Tint(Shade(metal, 0.8f), tint));
    p.RoundedBox(f.Sub(0, -0.16f, 0.74f, 0.52f), 0.18f, Tint(metal, tint));
    p.Ellipse(f.Sub(0, -0.14f, 0.14f, 0.14f), Tint(Shade(metal, 0.45f), tint));
}

void Check(Painter& p, const Frame2D& f, Color tint) {
    p.Ellipse(f.Sub(0, 0, 0.9f, 0.9f), Tint({0.16f, 0.62f, 0.3f, 0.92f}, tint));
    const float w = std::max(2.0f, f.Width() * 0.1f);
    p.Line(f.Map(-0.22f, 0.0f), f.Map(-0.06f, -0.18f), w, Tint(Color::White(), tint));
    p.Line(f.Map(-0.06f, -0.18f), f.Map(0.24f, 0.2f), w, Tint(Color::White(), tint));
}

void Placed(Painter& p, const Frame2D& f, Color tint) {
    p.Ellipse(f.Sub(0, 0, 0.9f, 0.9f), Tint({0.2f, 0.5f, 0.95f, 1}, tint));
    p.Polygon(f, {{-0.22f, -0.2f}, {0, 0.26f}, {0.22f, -0.2f}, {0, -0.08f}}, Tint(Color::White(), tint));
}

void Empty(Painter& p, const Frame2D& f, Color tint) {
    const Color c{0.7f, 0.72f, 0.78f, 0.8f};
    p.RoundedBox(f.Sub(0, 0, 0.16f, 0.8f), 0.5f, Tint(c, tint));
    p.RoundedBox(f.Sub(0, 0, 0.8f, 0.16f), 0.5f, Tint(c, tint));
}

void Select(Painter& p, const Frame2D& f, Color tint) {
    const float corner = std::min(f.Width(), f.Height()) * 0.13f;
    const float border = std::clamp(std::min(f.Width(), f.Height()) * 0.05f, 3.0f, 8.0f);
    // A frame only: four bars along the edges, their corners rounded by the outer box.
    const Color gold = Tint({1.0f, 0.85f, 0.3f, 1}, tint);
    // The border as a share of each side: on a 200 by 100 frame it is 5 pixels, so bu is 0.025 and
    // bv 0.05. Each bar's centre sits half that share inward, which puts its outer edge on the
    // frame's.
    const float bu = border / std::max(1.0f, f.Width()), bv = border / std::max(1.0f, f.Height());
    p.RoundedBox(f.Sub(0, 0.5f - bv / 2, 1, bv), 0.5f, gold);
    p.RoundedBox(f.Sub(0, -0.5f + bv / 2, 1, bv), 0.5f, gold);
    p.RoundedBox(f.Sub(-0.5f + bu / 2, 0, bu, 1), 0.5f, gold);
    p.RoundedBox(f.Sub(0.5f - bu / 2, 0, bu, 1), 0.5f, gold);
    (void)corner;
}

// The battle positions as plain glyphs: a sword, a shield, a cross, a drop, a bow.
void Position(Painter& p, std::string_view role, const Frame2D& f, Color tint) {
    const Color c = Tint(Color::White(), tint);
    const float w = std::max(2.0f, f.Width() * 0.1f);
    if (role == "Tanker") {
        p.Polygon(f, {{-0.32f, 0.34f}, {0.32f, 0.34f}, {0.28f, -0.08f}, {0, -0.4f}, {-0.28f, -0.08f}}, c);
    } else if (role == "Supporter") {
        p.RoundedBox(f.Sub(0, 0, 0.22f, 0.72f), 0.3f, c);
        p.RoundedBox(f.Sub(0, 0, 0.72f, 0.22f), 0.3f, c);
    } else if (role == "Debuffer") {
        p.Ellipse(f.Sub(0, -0.1f, 0.5f, 0.5f), c);
        // The tip's lower corners fall inside the ellipse, so the two shapes join into one drop.
        p.Polygon(f, {{-0.22f, -0.04f}, {0, 0.4f}, {0.22f, -0.04f}}, c);
    } else if (role == "Multi") {
        p.Line(f.Map(-0.3f, -0.3f), f.Map(0.3f, 0.3f), w, c);
        p.Polygon(f, {{0.36f, 0.36f}, {0.06f, 0.3f}, {0.3f, 0.06f}}, c);
        // The alpha is a share of c's own, so the ring still fades with the tint.
        p.Ring(f.Sub(-0.06f, 0.06f, 0.7f, 0.7f), 0.06f, WithAlpha(c, 0.7f * c.a));
    } else {  // Dealer
        p.Line(f.Map(-0.3f, -0.3f), f.Map(0.32f, 0.32f), w * 1.3f, c);
        p.Line(f.Map(-0.34f, -0.1f), f.Map(-0.1f, -0.34f), w, c);
    }
}

// A cog: a thick ring with eight square teeth around it.
void Gear(Painter& p, const Frame2D& f, Color tint) {
    const Color c = Tint(Color::White(), tint);
    p.Ring(f.Sub(0, 0, 0.56f, 0.56f), 0.16f, c);
    constexpr float kPi = 3.14159265f;
    for (int tooth = 0; tooth < 8; ++tooth) {
        // Teeth stand 45 degrees apart and are 22.5 wide at the root, as wide as the gaps. They
        // start at radius 0.25, inside the ring's outer 0.28, so they join it.
        const float a = tooth * kPi / 4, half = kPi / 16;
        const auto at = [&](float angle, float r) { return Point{r * std::cos(angle), r * std::sin(angle)}; };
        p.Polygon(
            f,
            {at(a - half, 0.25f), at(a - half * 0.8f, 0.4f), at(a + half * 0.8f, 0.4f), at(a + half, 0.25f)},
            c);
    }
}

Color ScrollColor(std::string_view name) {
    if (name.starts_with("Normal")) return {0.55f, 0.6f, 0.68f, 1};
    if (name.starts_with("Rare")) return {0.25f, 0.55f, 0.95f, 1};
    if (name.starts_with("Legend")) return {0.95f, 0.6f, 0.15f, 1};
    return {0.7f, 0.45f, 0.95f, 1};
}

bool Icon(Painter& p, TextPainter& text, std::string_view icon, const Frame2D& f, Color tint) {
    // The comma runs the drawing call, which returns nothing, and then yields true for a name that
    // was recognised.
    if (icon == "Coin") return Coin(p, f, tint), true;
    if (icon == "LegendCharacterStone") return Gem(p, f, {0.95f, 0.35f, 0.55f, 1}, tint), true;
    if (icon == "LegendEquipmentStone") return Gem(p, f, {0.98f, 0.6f, 0.2f, 1}, tint), true;
    if (icon == "RelicsStone") return Gem(p, f, {0.62f, 0.45f, 1.0f, 1}, tint), true;
    if (icon == "TransStone") return Gem(p, f, {0.3f, 0.88f, 0.85f, 1}, tint), true;
    if (icon.ends_with("Scroll")) return Scroll(p, f, ScrollColor(icon), tint), true;
    if (icon == "Settings") return Gear(p, f, tint), true;
    if (icon == "lock_on" || icon == "lock_off") return Lock(p, f, tint, icon == "lock_off"), true;
    if (icon == "exp" || icon == "Exp") {
        p.Ellipse(f.Sub(0, 0, 0.86f, 0.86f), Tint({0.3f, 0.75f, 0.35f, 1}, tint));
        const Point at = f.Map(0, 0);
        text.Label("EXP", at.x, at.y, f.Height() * 0.3f, Tint(Color::White(), tint));
        return true;
    }
    // Names are checked here because Position draws its sword for a role it does not know.
    for (std::string_view role : {"Dealer", "Tanker", "Supporter", "Debuffer", "Multi"}) {
        if (icon == role) return Position(p, role, f, tint), true;
    }
    return false;
}

}  // namespace

bool DrawInterfaceSprite(Painter& p, TextPainter& text, std::string_view name, const Frame2D& f, Color tint) {
    // 8 is the length of the prefix. An unknown icon returns false from here and is not tried
    // against the "UI:" names.
    if (name.starts_with("UIIcons/")) return Icon(p, text, name.substr(8), f, tint);
    if (!name.starts_with("UI:")) return false;
    const std::string_view kind = name.substr(3);
    const float shorter = std::min(f.Width(), f.Height());
    // Corners grow with the panel up to 28 pixels: a shorter side of 200 gives 24, and 300 would
    // give 36 but is capped.
    if (kind == "Panel") return Surface(p, f, tint, std::min(28.0f, shorter * 0.12f), false), true;
    if (kind == "Button") return Surface(p, f, tint, shorter * 0.3f, true), true;
    if (kind == "Bar") return p.RoundedBox(f, 0.0f, tint), true;
    if (kind == "Cell") return Cell(p, f, tint), true;
    if (kind == "Highlight") return Highlight(p, f, tint), true;
    // This mark is the closed lock; the open one is drawn only for the icon "lock_off".
    if (kind == "Mark:Lock") return Lock(p, f, tint), true;
    if (kind == "Mark:Check") return Check(p, f, tint), true;
    if (kind == "Mark:Placed") return Placed(p, f, tint), true;
    if (kind == "Mark:Empty") return Empty(p, f, tint), true;
    if (kind == "Mark:Select") return Select(p, f, tint), true;
    return false;
}

}  // namespace ravenmark
