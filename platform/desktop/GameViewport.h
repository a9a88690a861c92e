#pragma once
// Where the game area sits in the window: the largest 16:9 rectangle, centred, with black bars
// on the two sides that are left over (letterboxing).

namespace ravenmark {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels, y down
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

inline PixelRect GameViewport(int windowWidth, int windowHeight, float aspect = 16.0f / 9.0f) {
    const float ww = static_cast<float>(windowWidth), wh = static_cast<float>(windowHeight);
    if (ww <= 0 || wh <= 0) return {};
    float w = ww, h = ww / aspect;
    if (h > wh) {
        h = wh;
        w = wh * aspect;
    }
    return {(ww - w) * 0.5f, (wh - h) * 0.5f, w, h};
}

}  // namespace ravenmark
