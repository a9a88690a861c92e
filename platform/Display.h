#pragma once

namespace ravenmark {

// The screen the game draws on, as the game sets and reads it.
struct Display {
    int width = 1920;
    int height = 1080;
    bool fullScreen = false;
    bool neverSleep = false;

    void SetResolution(int w, int h, bool full) {
        width = w;
        height = h;
        fullScreen = full;
    }
};

}  // namespace ravenmark
