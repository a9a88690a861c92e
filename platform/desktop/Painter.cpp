/*
 * Turns shapes into triangles for SDL_RenderGeometry, except for upright rectangles, which use
 * SDL's own fill. Framed shapes work out their points in local units, put them through
 * Frame2D::Map and, apart from the ring, end in FillConvex. FillConvex and Ring share vertices_ as
 * a scratch buffer that they clear before filling, so its contents mean nothing between calls.
 * Blending follows the draw blend mode already set on the renderer, which nothing here changes.
 */
#include "platform/desktop/Painter.h"

#include <algorithm>
#include <cmath>

namespace ravenmark {
namespace {

constexpr float kPi = 3.14159265f;

SDL_Vertex Vertex(Point p, SDL_Color c) {
    return SDL_Vertex{{p.x, p.y}, c, {0, 0}};
}

}  // namespace

SDL_Color ToSdl(Color c) {
    // Clamping comes before the scaling because a value past 1 would not fit in a Uint8; 0.5
    // becomes 127.5 and rounds to 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Shade(Color c, float f) {
    // Up to 1 the factor scales towards black. Above 1 the excess is the share of the way to
    // white, so 0.4 at factor 1.5 becomes 0.7; results past 1 are left for ToSdl to clamp.
    if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
    const float k = f - 1;
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

Frame2D Frame2D::Box(float cx, float cy, float w, float h, float degrees, bool flipX) {
    const float r = degrees * kPi / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    // The axes carry the size as well as the direction, which is how Width() and Height() recover
    // w and h. At 90 degrees axisU is (0, -w), straight up the screen. Mirroring negates axisU
    // alone, so it follows the box's own width at any angle.
    Frame2D f;
    f.origin = {cx, cy};
    // Screen y points down: "up" in the local frame is -y on the screen.
    f.axisU = {c * w * (flipX ? -1.0f : 1.0f), -s * w * (flipX ? -1.0f : 1.0f)};
    f.axisV = {-s * h, -c * h};
    return f;
}

// Scaling the parent's axes keeps its rotation and mirroring. Sub(0.25, 0, 0.5, 1) of an upright
// 100 x 40 box is its right half, 50 wide.
Frame2D Frame2D::Sub(float u, float v, float w, float h) const {
    Frame2D f;
    f.origin = Map(u, v);
    f.axisU = {axisU.x * w, axisU.y * w};
    f.axisV = {axisV.x * h, axisV.y * h};
    return f;
}

void Painter::FillConvex(const std::vector<Point>& points, Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    // A fan of n points gives n - 2 triangles. A concave outline would be filled outside its edge.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        vertices_.push_back(Vertex(points[0], c));
        vertices_.push_back(Vertex(points[i], c));
        vertices_.push_back(Vertex(points[i + 1], c));
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Painter::FillRect(float x, float y, float w, float h, Color color) {
    if (color.a <= 0) return;
    // The renderer's own rectangle fill is far quicker than two triangles in software.
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &rect);
}

void Painter::RoundedBox(const Frame2D& frame, float radius, Color color) {
    // The radius is a fraction of the shorter side, so corners stay round on long boxes.
    const float w = frame.Width(), h = frame.Height();
    if (w <= 0 || h <= 0) return;
    const float shorter = std::min(w, h);
    // Dividing by each side makes the corner equally wide and high in pixels: radius 0.5 on a 200
    // x 50 box gives ru 0.125 and rv 0.5, both 25 pixels. The clamp stops opposite corners from
    // crossing.
    const float ru = std::clamp(radius, 0.0f, 0.5f) * shorter / w,
                rv = std::clamp(radius, 0.0f, 0.5f) * shorter / h;
    std::vector<Point> points;
    // The corners run anticlockwise from the top right so that corner c owns the quarter turn
    // starting at c * 90 degrees; another order would make the outline cross itself.
    const float corners[4][2] = {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
    constexpr int kSteps = 6;
    for (int c = 0; c < 4; ++c) {
        const float cu = corners[c][0] - std::copysign(ru, corners[c][0]);
        const float cv = corners[c][1] - std::copysign(rv, corners[c][1]);
        for (int i = 0; i <= kSteps; ++i) {
            const float a = (static_cast<float>(c) + static_cast<float>(i) / kSteps) * kPi / 2;
            points.push_back(frame.Map(cu + ru * std::cos(a), cv + rv * std::sin(a)));
        }
    }
    FillConvex(points, color);
}

void Painter::Ellipse(const Frame2D& frame, Color color) {
    std::vector<Point> points;
    constexpr int kSteps = 32;
    for (int i = 0; i < kSteps; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / kSteps;
        points.push_back(frame.Map(0.5f * std::cos(a), 0.5f * std::sin(a)));
    }
    FillConvex(points, color);
}

void Painter::Ring(const Frame2D& frame, float thickness, Color color) {
    if (color.a <= 0) return;
    const SDL_Color c = ToSdl(color);
    constexpr int kSteps = 32;
    vertices_.clear();
    // A thickness of 0.5 or more closes the hole and gives a full disc.
    const float outer = 0.5f, inner = std::max(0.0f, 0.5f - thickness);
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = static_cast<float>(i) * 2 * kPi / kSteps,
                    a1 = static_cast<float>(i + 1) * 2 * kPi / kSteps;
        const Point o0 = frame.Map(outer * std::cos(a0), outer * std::sin(a0));
        const Point o1 = frame.Map(outer * std::cos(a1), outer * std::sin(a1));
        const Point i0 = frame.Map(inner * std::cos(a0), inner * std::sin(a0));
        const Point i1 = frame.Map(inner * std::cos(a1), inner * std::sin(a1));
        for (Point p : {o0, o1, i1, o0, i1, i0})
            vertices_.push_back(Vertex(p, c));
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Painter::Polygon(const Frame2D& frame, const std::vector<Point>& local, Color color) {
    std::vector<Point> points;
    points.reserve(local.size());
    for (Point p : local)
        points.push_back(frame.Map(p.x, p.y));
    FillConvex(points, color);
}

void Painter::Gradient(float x, float y, float w, float h, Color top, Color bottom) {
    const SDL_Color t = ToSdl(top), b = ToSdl(bottom);
    const SDL_Vertex v[6] = {Vertex({x, y}, t), Vertex({x + w, y}, t),     Vertex({x + w, y + h}, b),
                             Vertex({x, y}, t), Vertex({x + w, y + h}, b), Vertex({x, y + h}, b)};
    SDL_RenderGeometry(renderer_, nullptr, v, 6, nullptr, 0);
}

void Painter::Line(Point a, Point b, float width, Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    // Guards the division by length below; a line this short draws nothing, not even its round
    // ends.
    if (length <= 0.01f || width <= 0) return;
    // The normal is half the width long: from (0, 0) to (10, 0) at width 4 it is (0, 2), giving a
    // quad from y -2 to 2.
    const float nx = -dy / length * width * 0.5f, ny = dx / length * width * 0.5f;
    FillConvex({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
               color);
    Ellipse(Frame2D::Box(a.x, a.y, width, width), color);
    Ellipse(Frame2D::Box(b.x, b.y, width, width), color);
}

}  // namespace ravenmark
