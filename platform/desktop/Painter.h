#pragma once
// Filled shapes on an SDL renderer, drawn as triangles so they can be rotated, scaled and
// blended: polygons, rounded rectangles, circles, rings and thick lines. Shapes are built in a
// local frame and placed on the screen by a Frame2D.
#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/Math.h"

namespace ravenmark {

struct Point {
    float x = 0, y = 0;
};

// An affine placement: a local point (u, v) with v up goes to origin + u * axisU + v * axisV.
struct Frame2D {
    Point origin;
    Point axisU{1, 0}, axisV{0, -1};

    // A w x h box centred at (cx, cy) on the screen, turned `degrees` anticlockwise, mirrored
    // when `flipX`; local coordinates run -0.5 .. 0.5 over the box.
    static Frame2D Box(float cx, float cy, float w, float h, float degrees = 0, bool flipX = false);
    Point Map(float u, float v) const {
        return {origin.x + u * axisU.x + v * axisV.x, origin.y + u * axisU.y + v * axisV.y};
    }
    // A sub-box of this frame, centred at local (u, v), of local size (w, h).
    Frame2D Sub(float u, float v, float w, float h) const;
    float Width() const { return std::hypot(axisU.x, axisU.y); }
    float Height() const { return std::hypot(axisV.x, axisV.y); }
};

class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
    SDL_Renderer* renderer() const { return renderer_; }

    // A convex polygon (a fan from its first point), in screen pixels.
    void FillConvex(const std::vector<Point>& points, Color color);
    void FillRect(float x, float y, float w, float h, Color color);
    // Shapes in a local frame (-0.5 .. 0.5 on both axes fills the frame).
    void RoundedBox(const Frame2D& frame, float radius, Color color);  // radius: of the shorter side
    void Ellipse(const Frame2D& frame, Color color);
    void Ring(const Frame2D& frame, float thickness, Color color);  // thickness in local units
    void Polygon(const Frame2D& frame, const std::vector<Point>& local, Color color);
    // A vertical gradient over a screen rectangle, `top` to `bottom`.
    void Gradient(float x, float y, float w, float h, Color top, Color bottom);
    // A line of `width` screen pixels from a to b, round-ended.
    void Line(Point a, Point b, float width, Color color);

  private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
};

SDL_Color ToSdl(Color c);
Color Shade(Color c, float factor);  // factor < 1 darker, > 1 lighter; alpha kept
Color WithAlpha(Color c, float alpha);

}  // namespace ravenmark
