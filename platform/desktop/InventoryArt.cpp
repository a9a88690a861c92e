/*
 * Turns a sprite name into a picture built from a few flat shapes. DrawInventoryIcon splits the
 * name at its colons, chooses a colour from the last part, packs painter, frame, colour and tint
 * into a Pen and passes it to a dispatcher that matches the kind exactly. Names with none of its
 * prefixes go to DrawNumbered, which derives the colour from a number instead. The drawing
 * functions paint back to front in the frame's local units, so the order of calls inside them is
 * the stacking order. A false result means nothing was painted.
 */
#include "platform/desktop/InventoryArt.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/desktop/GradeColors.h"

namespace ravenmark {
namespace {

// Multiplies channel by channel, alpha included: a white tint changes nothing, and a tint alpha of
// 0.5 takes a highlight of alpha 0.6 down to 0.3.
Color Tint(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// `a` moved towards `b` by `t` (0 … 1).
Color Mix(Color a, Color b, float t) {
    // Alpha is blended like the other channels. For example, red 0.82 moved towards 0.2 by 0.35
    // gives 0.82 - 0.62 * 0.35 = 0.603.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A bright colour of its own for each number, neighbours far apart on the colour wheel.
Color ColourOf(int number) {
    // Each step of one moves the hue by 0.382 of the wheel and the whole turns are dropped: 1
    // gives 0.382, 2 gives 0.764, 3 gives 0.146.
    const float h = std::fmod(static_cast<float>(number) * 0.382f, 1.0f);
    const float s = 0.55f, v = 0.92f;
    // The usual HSV to RGB conversion: c is the strongest channel's share, x the middle one's, and
    // m lifts all three. Number 1 has h * 6 = 2.292, so x is 0.506 * 0.292 = 0.148, the sector is
    // 2, and adding m = 0.414 gives about (0.41, 0.92, 0.56), a green.
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    const int sector = static_cast<int>(h * 6) % 6;
    const float table[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {table[sector][0] + m, table[sector][1] + m, table[sector][2] + m, 1};
}

constexpr Color kSteel{0.82f, 0.85f, 0.9f, 1};
constexpr Color kWood{0.55f, 0.36f, 0.2f, 1};
constexpr Color kGold{0.95f, 0.78f, 0.3f, 1};

// What one picture is drawn with: the frame, the grade's colour (a relic's own colour) and the tint of the
// whole.
struct Pen {
    // Held by reference, as is the frame, so a Pen must not outlive the call that made it.
    Painter& p;
    const Frame2D& f;
    // Kept untinted, since the drawing functions shade and mix it first; the tint is multiplied in
    // once, when a shape is painted.
    Color grade;
    Color tint;

    // The helpers below apply this themselves. Code that calls the painter directly, as the rings
    // do, has to wrap its colour in T or that shape would ignore the tint.
    Color T(Color c) const { return Tint(c, tint); }
    void Poly(const std::vector<Point>& points, Color c) const { p.Polygon(f, points, T(c)); }
    void Oval(float u, float v, float w, float h, Color c) const { p.Ellipse(f.Sub(u, v, w, h), T(c)); }
    // The radius is relative to the small box's own shorter side, not to the whole icon.
    void Box(float u, float v, float w, float h, float radius, Color c) const {
        p.RoundedBox(f.Sub(u, v, w, h), radius, T(c));
    }
    void Stroke(float u0, float v0, float u1, float v1, float width, Color c) const {
        // Line works in screen pixels, so the ends are mapped and the width is scaled by the
        // frame's width. The floor keeps thin strokes visible on small icons: 0.06 is 3.84 pixels
        // on a 64 pixel icon, but on a 20 pixel one 1.2 is raised to 1.5.
        p.Line(f.Map(u0, v0), f.Map(u1, v1), std::max(1.5f, f.Width() * width), T(c));
    }
};

// ---- equipment: the metal takes the grade's colour ----

void Sword(const Pen& d) {
    const Color blade = Mix(kSteel, d.grade, 0.35f);
    // The whole blade is laid down dark, then its right half is painted again in the full colour,
    // which leaves a ridge down the middle. Spear, Crystal and Arrowhead are shaded in the same
    // way.
    d.Poly({{-0.07f, -0.1f}, {0.07f, -0.1f}, {0.07f, 0.3f}, {0, 0.44f}, {-0.07f, 0.3f}}, Shade(blade, 0.8f));
    d.Poly({{0, -0.1f}, {0.07f, -0.1f}, {0.07f, 0.3f}, {0, 0.44f}}, blade);
    d.Box(0, -0.14f, 0.4f, 0.07f, 0.4f, d.grade);
    d.Box(0, -0.27f, 0.08f, 0.2f, 0.3f, kWood);
    d.Oval(0, -0.4f, 0.13f, 0.13f, d.grade);
}

void Spear(const Pen& d) {
    d.Stroke(-0.3f, -0.42f, 0.16f, 0.2f, 0.06f, kWood);
    const Color head = Mix(kSteel, d.grade, 0.35f);
    d.Poly({{0.36f, 0.44f}, {0.24f, 0.1f}, {0.14f, 0.16f}, {0.1f, 0.26f}}, Shade(head, 0.8f));
    d.Poly({{0.36f, 0.44f}, {0.1f, 0.26f}, {0.24f, 0.1f}}, head);
    // The binding and tassel come after the head so that they cover its joint with the shaft.
    d.Stroke(0.06f, 0.14f, 0.2f, 0.02f, 0.08f, d.grade);
    d.Oval(0.02f, 0.0f, 0.1f, 0.16f, d.grade);
}

void Shield(const Pen& d) {
    const std::vector<Point> outer = {
        {-0.36f, 0.38f}, {0.36f, 0.38f}, {0.32f, -0.06f}, {0, -0.44f}, {-0.32f, -0.06f}};
    const std::vector<Point> inner = {
        {-0.28f, 0.31f}, {0.28f, 0.31f}, {0.25f, -0.04f}, {0, -0.35f}, {-0.25f, -0.04f}};
    // The inner outline is inset from this one, so the darker grade colour stays visible as a rim.
    d.Poly(outer, Shade(d.grade, 0.6f));
    d.Poly(inner, Mix(kSteel, d.grade, 0.25f));
    d.Stroke(0, 0.28f, 0, -0.3f, 0.06f, d.grade);
    d.Stroke(-0.24f, 0.1f, 0.24f, 0.1f, 0.06f, d.grade);
    d.Oval(0, 0.1f, 0.16f, 0.16f, Shade(d.grade, 1.25f));
}

void Armor(const Pen& d) {
    const Color plate = Mix(kSteel, d.grade, 0.4f);
    d.Poly({{-0.36f, 0.28f},
            {-0.16f, 0.36f},
            {0, 0.26f},
            {0.16f, 0.36f},
            {0.36f, 0.28f},
            {0.3f, -0.02f},
            {0.22f, -0.4f},
            {-0.22f, -0.4f},
            {-0.3f, -0.02f}},
           Shade(plate, 0.75f));
    d.Poly({{-0.22f, 0.24f}, {0, 0.16f}, {0.22f, 0.24f}, {0.18f, -0.32f}, {-0.18f, -0.32f}}, plate);
    d.Oval(0, 0.3f, 0.24f, 0.16f, Shade(plate, 0.4f));  // the neck's opening
    d.Box(0, -0.16f, 0.44f, 0.07f, 0.3f, kWood);
    // The shoulder pieces go last, over the corners of the plate.
    d.Oval(-0.3f, 0.26f, 0.2f, 0.16f, d.grade);
    d.Oval(0.3f, 0.26f, 0.2f, 0.16f, d.grade);
}

void Necklace(const Pen& d) {
    // Ring thickness is measured in the sub-box's units: 0.06 of a box 0.62 wide is about 0.037 of
    // the icon.
    d.p.Ring(d.f.Sub(0, 0.1f, 0.62f, 0.62f), 0.06f, d.T(kGold));
    d.Stroke(0, -0.2f, 0, -0.1f, 0.05f, kGold);
    d.Poly({{0, -0.08f}, {0.14f, -0.24f}, {0, -0.44f}, {-0.14f, -0.24f}}, Shade(d.grade, 0.7f));
    d.Poly({{0, -0.13f}, {0.08f, -0.24f}, {0, -0.36f}, {-0.08f, -0.24f}}, d.grade);
}

void FingerRing(const Pen& d) {
    // The band's top lies at -0.1 + 0.28 = 0.18, exactly where the setting below starts, and the
    // stone starts at the setting's top, 0.28. Moving one of them means moving the others.
    d.p.Ring(d.f.Sub(0, -0.1f, 0.56f, 0.56f), 0.09f, d.T(kGold));
    d.Poly({{-0.16f, 0.18f}, {0.16f, 0.18f}, {0.1f, 0.28f}, {-0.1f, 0.28f}}, Shade(kGold, 0.8f));
    d.Poly({{-0.12f, 0.28f}, {0.12f, 0.28f}, {0.16f, 0.36f}, {0, 0.46f}, {-0.16f, 0.36f}}, d.grade);
    d.Oval(-0.05f, 0.37f, 0.06f, 0.05f, {1, 1, 1, 0.8f});
}

// ---- items: the cap, spark or glow takes the grade's colour ----

void Flask(const Pen& d, Color liquid) {
    // Translucent, so whatever lies behind the icon shows through the neck and the rim left around
    // the smaller oval of liquid.
    const Color glass{0.85f, 0.92f, 1.0f, 0.55f};
    d.Box(0, 0.2f, 0.22f, 0.3f, 0.3f, glass);
    d.Oval(0, -0.12f, 0.66f, 0.6f, glass);
    d.Oval(0, -0.15f, 0.56f, 0.5f, liquid);
    d.Oval(-0.13f, -0.02f, 0.12f, 0.12f, {1, 1, 1, 0.7f});
    d.Box(0, 0.37f, 0.3f, 0.11f, 0.3f, d.grade);
}

void Bomb(const Pen& d) {
    // A disc slightly larger than the dark body, leaving a rim 0.03 wide in the grade's colour.
    d.Oval(0, -0.1f, 0.66f, 0.66f, Shade(d.grade, 0.8f));
    d.Oval(0, -0.1f, 0.6f, 0.6f, {0.3f, 0.3f, 0.36f, 1});
    d.Oval(-0.12f, 0.04f, 0.16f, 0.14f, {1, 1, 1, 0.35f});
    d.Box(0.12f, 0.22f, 0.16f, 0.1f, 0.2f, {0.35f, 0.35f, 0.4f, 1});
    d.Stroke(0.14f, 0.26f, 0.26f, 0.36f, 0.04f, kWood);
    d.Oval(0.3f, 0.4f, 0.16f, 0.16f, d.grade);
    d.Oval(0.3f, 0.4f, 0.07f, 0.07f, {1, 1, 0.8f, 1});
}

void Charm(const Pen& d) {
    // Drawn before the paper, whose top edge at 0.32 hides the string's lower end.
    d.Stroke(0, 0.46f, 0, 0.3f, 0.03f, {0.85f, 0.2f, 0.2f, 1});
    d.Box(0, -0.04f, 0.48f, 0.72f, 0.12f, d.grade);
    d.Box(0, -0.04f, 0.4f, 0.64f, 0.1f, {0.96f, 0.9f, 0.7f, 1});
    d.p.Ring(d.f.Sub(0, 0.06f, 0.26f, 0.26f), 0.12f, d.T({0.85f, 0.2f, 0.2f, 1}));
    d.Stroke(-0.1f, -0.22f, 0.1f, -0.22f, 0.04f, {0.85f, 0.2f, 0.2f, 1});
    d.Stroke(-0.1f, -0.3f, 0.1f, -0.3f, 0.04f, {0.85f, 0.2f, 0.2f, 1});
}

// A feather of `body` colour, its tip in the pen's colour.
void FeatherOf(const Pen& d, Color body) {
    d.Poly({{-0.3f, -0.38f}, {-0.22f, 0.0f}, {0.02f, 0.32f}, {0.32f, 0.44f}, {0.2f, 0.14f}, {-0.04f, -0.18f}},
           body);
    // With a body already close to the pen's colour, as for the relic, the tip differs only
    // slightly; on the item's orange body it is what shows the grade.
    d.Poly({{-0.2f, -0.2f}, {0.04f, 0.2f}, {0.3f, 0.42f}, {0.12f, 0.06f}}, Mix(body, d.grade, 0.6f));
    d.Stroke(-0.36f, -0.46f, 0.3f, 0.42f, 0.035f, {1, 0.92f, 0.7f, 1});
}

void Feather(const Pen& d) {
    FeatherOf(d, {1.0f, 0.45f, 0.15f, 1});
}

void Blessing(const Pen& d) {
    d.p.Ring(d.f.Sub(0, 0.32f, 0.5f, 0.16f), 0.2f, d.T(kGold));
    std::vector<Point> star;
    // Eight corners at 45 degree steps, starting straight up, alternate between radius 0.36 and
    // 0.14 and so form a four-pointed star. The first is (0, 0.28), the second about (-0.1, 0.02).
    for (int i = 0; i < 8; ++i) {
        const float angle = 3.14159265f / 4 * static_cast<float>(i) + 3.14159265f / 2;
        const float r = i % 2 == 0 ? 0.36f : 0.14f;
        star.push_back({r * std::cos(angle), -0.08f + r * std::sin(angle)});
    }
    // The faint glow has to precede the star, or it would veil it.
    d.Oval(0, -0.08f, 0.7f, 0.7f, WithAlpha(d.grade, 0.3f));
    d.Poly(star, d.grade);
    d.Oval(0, -0.08f, 0.14f, 0.14f, {1, 1, 1, 0.9f});
}

// Serves both the relic of this kind and the numbered equipment names.
void Crest(const Pen& d) {
    d.Poly({{-0.34f, 0.36f}, {0.34f, 0.36f}, {0.3f, -0.06f}, {0, -0.42f}, {-0.3f, -0.06f}},
           Shade(d.grade, 0.55f));
    d.Poly({{-0.27f, 0.29f}, {0.27f, 0.29f}, {0.24f, -0.04f}, {0, -0.33f}, {-0.24f, -0.04f}}, d.grade);
    d.Stroke(-0.26f, -0.3f, 0.3f, 0.3f, 0.07f, kSteel);
}

// ---- relics: each kind its own shape, in the relic's colour ----

void Stone(const Pen& d) {
    d.Poly(
        {{-0.34f, -0.1f}, {-0.2f, 0.3f}, {0.16f, 0.36f}, {0.38f, 0.06f}, {0.24f, -0.34f}, {-0.16f, -0.38f}},
        Shade(d.grade, 0.65f));
    d.Poly(
        {{-0.24f, -0.06f}, {-0.12f, 0.22f}, {0.12f, 0.26f}, {0.28f, 0.04f}, {0.16f, -0.24f}, {-0.1f, -0.28f}},
        d.grade);
    d.Oval(-0.08f, 0.12f, 0.12f, 0.08f, {1, 1, 1, 0.6f});
}

void Eye(const Pen& d) {
    d.Poly({{-0.44f, 0}, {-0.2f, 0.2f}, {0.2f, 0.2f}, {0.44f, 0}, {0.2f, -0.2f}, {-0.2f, -0.2f}},
           {0.95f, 0.93f, 0.86f, 1});
    d.Oval(0, 0, 0.34f, 0.34f, d.grade);
    d.Oval(0, 0, 0.14f, 0.14f, {0.1f, 0.1f, 0.12f, 1});
    d.Oval(-0.05f, 0.06f, 0.06f, 0.06f, {1, 1, 1, 0.9f});
}

void Cloak(const Pen& d) {
    d.Poly({{-0.12f, 0.36f}, {0.12f, 0.36f}, {0.38f, -0.4f}, {-0.38f, -0.4f}}, Shade(d.grade, 0.6f));
    d.Poly({{-0.06f, 0.3f}, {0.06f, 0.3f}, {0.22f, -0.36f}, {-0.22f, -0.36f}}, d.grade);
    // The collar spans v from 0.3 to 0.42 and so covers the top edges of both cloth shapes.
    d.Oval(0, 0.36f, 0.3f, 0.12f, Shade(d.grade, 0.45f));
    d.Oval(0, 0.3f, 0.08f, 0.08f, kGold);
}

void Fang(const Pen& d) {
    const Color bone{0.96f, 0.94f, 0.86f, 1};
    d.Poly({{-0.24f, 0.34f}, {0.26f, 0.34f}, {0.14f, 0.0f}, {-0.02f, -0.44f}, {-0.12f, 0.02f}},
           Shade(bone, 0.8f));
    d.Poly({{-0.16f, 0.3f}, {0.18f, 0.3f}, {0.08f, 0.02f}, {-0.02f, -0.32f}, {-0.08f, 0.04f}}, bone);
    // The mount hides the fang's flat top at 0.34 and is the only part that carries the relic's
    // colour.
    d.Box(0.01f, 0.36f, 0.56f, 0.1f, 0.4f, d.grade);
}

void Seal(const Pen& d) {
    d.Oval(0, 0, 0.78f, 0.78f, Shade(d.grade, 0.6f));
    d.Oval(0, 0, 0.64f, 0.64f, d.grade);
    d.p.Ring(d.f.Sub(0, 0, 0.44f, 0.44f), 0.1f, d.T(Shade(d.grade, 0.55f)));
    d.Poly({{0, 0.16f}, {0.14f, -0.1f}, {-0.14f, -0.1f}}, Shade(d.grade, 0.55f));
}

void Crystal(const Pen& d) {
    d.Poly({{0, 0.46f}, {0.2f, 0.18f}, {0.16f, -0.3f}, {0, -0.46f}, {-0.16f, -0.3f}, {-0.2f, 0.18f}},
           Shade(d.grade, 0.7f));
    d.Poly({{0, 0.46f}, {0.2f, 0.18f}, {0.16f, -0.3f}, {0, -0.46f}}, d.grade);
    d.Stroke(-0.06f, 0.24f, -0.08f, -0.16f, 0.04f, {1, 1, 1, 0.6f});
}

void Cup(const Pen& d) {
    d.Poly({{-0.32f, 0.34f}, {0.32f, 0.34f}, {0.2f, 0.0f}, {-0.2f, 0.0f}}, kGold);
    d.Oval(0, 0.3f, 0.58f, 0.14f, d.grade);
    d.Box(0, -0.16f, 0.08f, 0.3f, 0.3f, Shade(kGold, 0.85f));
    d.Box(0, -0.34f, 0.4f, 0.08f, 0.4f, kGold);
}

void Arrowhead(const Pen& d) {
    const Color head = Mix(kSteel, d.grade, 0.3f);
    d.Poly({{0, 0.46f}, {0.3f, -0.06f}, {0.1f, -0.02f}, {0, -0.1f}, {-0.1f, -0.02f}, {-0.3f, -0.06f}},
           Shade(head, 0.75f));
    d.Poly({{0, 0.46f}, {0.3f, -0.06f}, {0.1f, -0.02f}, {0, -0.1f}}, head);
    d.Stroke(0, -0.1f, 0, -0.44f, 0.06f, kWood);
}

void Seed(const Pen& d) {
    d.Oval(0, -0.16f, 0.4f, 0.5f, {0.6f, 0.42f, 0.24f, 1});
    d.Oval(-0.06f, -0.08f, 0.1f, 0.16f, {1, 1, 1, 0.35f});
    d.Stroke(0, 0.08f, 0, 0.3f, 0.05f, d.grade);
    d.Poly({{0, 0.28f}, {0.3f, 0.44f}, {0.2f, 0.26f}}, d.grade);
    d.Poly({{0, 0.24f}, {-0.26f, 0.36f}, {-0.18f, 0.2f}}, Shade(d.grade, 0.8f));
}

// A relic's colour by name.
Color RelicColour(std::string_view name) {
    if (name == "Red") return {0.95f, 0.3f, 0.32f, 1};
    if (name == "Gold") return {1.0f, 0.8f, 0.3f, 1};
    if (name == "Blue") return {0.35f, 0.65f, 1.0f, 1};
    if (name == "Green") return {0.4f, 0.85f, 0.45f, 1};
    if (name == "Violet") return {0.7f, 0.5f, 1.0f, 1};
    // Any other name ends here too, including an empty one, so a relic with no colour part is
    // still drawn.
    return {0.9f, 0.92f, 0.95f, 1};  // "White"
}

bool DrawRelic(const Pen& d, std::string_view kind) {
    // The comma runs the drawing function, which returns nothing, and then yields true.
    if (kind == "Stone") return Stone(d), true;
    // The body is a fifth of the way to white; the tip, mixed 60% back, keeps only 8% of that, so
    // it stands out a little.
    if (kind == "Feather") return FeatherOf(d, Mix(d.grade, {1, 1, 1, 1}, 0.2f)), true;
    if (kind == "Eye") return Eye(d), true;
    if (kind == "Cloak") return Cloak(d), true;
    if (kind == "Fang") return Fang(d), true;
    if (kind == "Seal") return Seal(d), true;
    if (kind == "Crystal") return Crystal(d), true;
    if (kind == "Cup") return Cup(d), true;
    if (kind == "Arrowhead") return Arrowhead(d), true;
    if (kind == "Crest") return Crest(d), true;
    if (kind == "Seed") return Seed(d), true;
    return false;
}

bool DrawGear(const Pen& d, std::string_view kind) {
    if (kind == "Sword") return Sword(d), true;
    if (kind == "Spear") return Spear(d), true;
    if (kind == "Shield") return Shield(d), true;
    if (kind == "Armor") return Armor(d), true;
    if (kind == "Necklace") return Necklace(d), true;
    if (kind == "Ring") return FingerRing(d), true;
    return false;
}

bool DrawItem(const Pen& d, std::string_view kind) {
    // The potions share one shape and differ only in liquid; the grade shows on the cap.
    if (kind == "Heal") return Flask(d, {0.9f, 0.2f, 0.25f, 1}), true;
    if (kind == "Mana") return Flask(d, {0.25f, 0.45f, 0.95f, 1}), true;
    if (kind == "Antidote") return Flask(d, {0.3f, 0.8f, 0.35f, 1}), true;
    if (kind == "Haste") return Flask(d, {0.95f, 0.85f, 0.25f, 1}), true;
    if (kind == "Elixir") return Flask(d, {0.85f, 0.4f, 0.95f, 1}), true;
    if (kind == "Bomb") return Bomb(d), true;
    if (kind == "Charm") return Charm(d), true;
    if (kind == "Feather") return Feather(d), true;
    if (kind == "Blessing") return Blessing(d), true;
    return false;
}

// ---- names that carry only a number ----

void Gem(const Pen& d) {
    d.Poly({{-0.36f, 0.12f}, {-0.18f, 0.34f}, {0.18f, 0.34f}, {0.36f, 0.12f}, {0, -0.4f}},
           Shade(d.grade, 0.7f));
    d.Poly({{-0.2f, 0.12f}, {-0.1f, 0.3f}, {0.1f, 0.3f}, {0.2f, 0.12f}, {0, -0.3f}}, d.grade);
    // Painted last across the upper part, so the two pieces before it remain visible only below v
    // = 0.12.
    d.Poly({{-0.36f, 0.12f}, {-0.18f, 0.34f}, {0.18f, 0.34f}, {0.36f, 0.12f}}, Shade(d.grade, 1.3f));
}

bool DrawNumbered(Painter& p, std::string_view name, const Frame2D& f, Color tint) {
    constexpr std::string_view kFolder = "Icons/";
    if (!name.starts_with(kFolder)) return false;
    const std::string_view rest = name.substr(kFolder.size());
    // The last underscore separates the number: "Icons/item_12" gives the kind "item" and the
    // digits "12".
    const size_t cut = rest.rfind('_');
    if (cut == std::string_view::npos) return false;
    const std::string_view kind = rest.substr(0, cut), digits = rest.substr(cut + 1);
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must take up the whole rest of the name. Empty digits, a trailing letter as in
    // "12a" and a value too large for int are all refused.
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    const Pen d{p, f, ColourOf(number), tint};
    if (kind == "equipment") return Crest(d), true;
    // Liquid and cap share the number's colour, unlike the potions above.
    if (kind == "item") return Flask(d, d.grade), true;
    if (kind == "relic") return Gem(d), true;
    return false;
}

}  // namespace

bool DrawInventoryIcon(Painter& p, std::string_view name, const Frame2D& f, Color tint) {
    for (std::string_view folder :
         {std::string_view("Gear:"), std::string_view("Item:"), std::string_view("Relic:")}) {
        if (!name.starts_with(folder)) continue;
        const std::string_view rest = name.substr(folder.size());
        // "Gear:Sword:B" leaves "Sword:B", cut at 5 into "Sword" and "B". Without a second colon
        // the whole rest becomes the kind.
        const size_t cut = rest.find(':');
        const std::string_view kind = rest.substr(0, cut);
        // The check is needed because npos + 1 wraps to 0, and the kind itself would then be taken
        // as the grade or colour.
        const std::string_view last = cut == std::string_view::npos ? "" : rest.substr(cut + 1);
        if (folder == "Relic:") return DrawRelic(Pen{p, f, RelicColour(last), tint}, kind);
        // A missing grade is drawn as "B".
        const Pen d{p, f, GradeColor(GradeRank(last.empty() ? "B" : last)), tint};
        // An unknown kind under a known prefix returns false straight away; the numbered names are
        // not tried for it.
        return folder == "Gear:" ? DrawGear(d, kind) : DrawItem(d, kind);
    }
    return DrawNumbered(p, name, f, tint);
}

}  // namespace ravenmark
