#pragma once
// The desktop front end around an engine: a resizable window (or an offscreen surface for
// screenshots and tests), the frame loop at the game's target frame rate, the renderer, and
// input. Input becomes what the game understands: button clicks, list scrolling, the back key,
// the pause path when the window loses focus or is minimised and the quit path when it closes,
// is destroyed from outside, or the process is asked to stop (SIGTERM, SIGINT, SIGHUP).
#include <SDL.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ContentDirectory.h"
#include "platform/Engine.h"
#include "platform/StepAccumulator.h"
#include "platform/desktop/FrameStats.h"
#include "platform/desktop/GameViewport.h"
#include "platform/desktop/InputScript.h"

namespace ravenmark {

class PointerInput;
class SceneRenderer;

struct DesktopAppOptions {
    int width = 1280, height = 720;
    // Draws with the software renderer into a surface instead of a window: no display needed.
    bool offscreen = false;
    std::string fontPath;  // empty: looked up on the system
    std::string spritesFolder = std::string(BuiltContentDirectory()) + "/Sprites";
    std::string title = "Ravenmark";
};

// Screenshots named .jpg or .jpeg are written as JPEG, every other name as PNG.
bool IsJpegName(const std::string& path);

class DesktopApp {
  public:
    DesktopApp(Engine& engine, DesktopAppOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // False when the window or renderer could not be made; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    // Problems that do not stop the game (no font: texts are not drawn).
    const std::vector<std::string>& warnings() const { return warnings_; }

    // One frame: the scripted input due now and every pending event, then the fixed steps
    // that `dt` real seconds come to (none, one or several), then the scene drawn and shown.
    void Frame(float dt);
    // Frames until the window closes, paced to the engine's target frame rate (60 when unset).
    void Run();
    // `frames` frames of a fixed step (one frame of the target rate), as fast as they go. Frames
    // the script spends on a wait do not count.
    void RunFrames(int frames);

    void SetScript(InputScript script);
    // Called before every fixed step, between the steps a frame runs: where a battle replay
    // plays the recorded presses, as the frame's own input comes before its steps.
    void SetBeforeStep(std::function<void()> hook) { beforeStep_ = std::move(hook); }
    // While `takesPresses` says no, a press of the pointer (the player's or a script's) reaches
    // nothing: a battle replay plays only the recorded presses.
    void SetPressGate(std::function<bool()> takesPresses) { takesPresses_ = std::move(takesPresses); }
    // Frames the script has held on its waits so far.
    int scriptFramesWaited() const { return waited_; }
    // PNG, or JPEG for a .jpg or .jpeg name.
    bool SaveScreenshot(const std::string& path, std::string& error);
    // The pixels of the last frame drawn, 0xAARRGGBB, row by row.
    std::vector<uint32_t> ReadPixels(int& width, int& height);

    bool quitting() const { return quitting_; }
    bool paused() const { return paused_; }
    PixelRect Viewport() const;
    const FrameStats& frameStats() const { return stats_; }
    int framesRun() const { return frame_; }

  private:
    // The quit path (the game saves the player's data), once; `why` goes to the log when set.
    void QuitGame(const std::string& why);
    void HandleEvent(const SDL_Event& event);
    void QueueScripted();
    void TakeScriptedShots();
    void SetPaused(bool paused);
    void ToggleFullScreen();
    void OutputSize(int& width, int& height) const;
    // Mouse events come in window coordinates; the output may be larger on high-density screens.
    void ToOutput(int windowX, int windowY, float& x, float& y) const;

    Engine& engine_;
    DesktopAppOptions options_;
    std::string error_;
    std::vector<std::string> warnings_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<PointerInput> pointer_;
    InputScript script_;
    size_t nextScripted_ = 0;
    int waited_ = 0;                                 // frames the script's clock stood still on waits
    int waitedOnCurrent_ = 0;                        // of which on the wait it holds on now
    std::vector<std::string> shotsDue_;              // files to write once this frame is drawn
    std::deque<std::pair<int, SDL_Event>> pending_;  // synthetic events by the frame they are due
    FrameStats stats_;
    StepAccumulator steps_;
    std::function<void()> beforeStep_;
    std::function<bool()> takesPresses_;
    int frame_ = 0;
    int sceneReloadsSeen_ = 0;  // the engine's count of scene reloads when input last saw the scene
    bool quitting_ = false;
    bool paused_ = false;
    bool sdlStarted_ = false;
    float lastPointerX_ = 0, lastPointerY_ = 0;  // where the wheel turns without a window
};

}  // namespace ravenmark
