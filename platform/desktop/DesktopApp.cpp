/*
 * Runs the game on a desktop through SDL, either in a window or, offscreen, on a memory surface.
 * Each Frame checks for stop requests, queues the scripted input that is due, handles SDL's
 * events, advances the engine by the steps the elapsed time is worth, then draws, records the time
 * spent and takes the requested screenshots. Run paces those frames by the real clock, while
 * RunFrames feeds them a fixed time and does not sleep. Script events are measured on a frame
 * count that stands still while the script waits for a text, and those waiting frames are stepped
 * but not drawn. Construction reports failure through error_, after which Frame does nothing.
 */
#include "platform/desktop/DesktopApp.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "platform/BackKey.h"
#include "platform/UiElements.h"
#include "platform/desktop/CanvasLayout.h"
#include "platform/desktop/FontLookup.h"
#include "platform/desktop/PointerInput.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/StopRequests.h"
#include "platform/desktop/WorldMapping.h"
#include "platform/desktop/X11WindowWatch.h"

namespace ravenmark {
namespace {

constexpr int kDragFrames = 6;         // a scripted drag moves over this many frames
constexpr int kMaxWaitFrames = 36000;  // a scripted wait gives up after ten minutes of play

// Line breaks become a visible \n so that a text stays on one line of the log and a script can
// name it in one line.
std::string LoggedText(const GameObject& object, const Text& text) {
    std::string line = object.name + "=";
    for (char ch : text.text)
        line += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    return line;
}

// Every text on screen, as "name=text": the interface's in drawing order, then those that stand
// in the world over the battlefield (levels over the combatants, floating damage and heals).
std::vector<std::string> ShownTexts(const Scene& scene) {
    std::vector<std::string> texts;
    for (const CanvasLayer& layer : LayOutCanvases(scene)) {
        for (const CanvasNode& node : layer.nodes) {
            const Text* text = node.object->GetComponent<Text>();
            if (!text || !text->enabled || text->text.empty()) continue;
            texts.push_back(LoggedText(*node.object, *text));
        }
    }
    for (const Text* text : scene.FindObjectsOfType<Text>()) {
        // Only world texts are taken here; those of the canvases were collected above and would
        // otherwise be listed twice.
        if (!text->enabled || text->text.empty() || !IsWorldUi(*text->gameObject())) continue;
        texts.push_back(LoggedText(*text->gameObject(), *text));
    }
    return texts;
}

// Whether `object` is `ancestor` or lies inside it.
bool Within(const GameObject* object, const GameObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

// Whether an object around `object` (itself included) is named `name`.
bool HasAncestorNamed(const GameObject* object, std::string_view name) {
    for (; object; object = object->parent())
        if (object->name == name) return true;
    return false;
}

// The screen point (output pixels) at the middle of the topmost text a player can tap that reads
// `wanted`: "text", "name=text" (the text's object is so named), or either after "ancestor/" (an
// object around it is so named: "RareCharacterLotByStone/1회 소환"). False when none shows, when
// a text is scrolled out of its list, or when something else lies over its middle.
bool FindTappedText(const Scene& scene, const PixelRect& viewport, const std::string& wanted, float& sx,
                    float& sy) {
    std::string_view match = wanted, ancestor;
    // The first slash is the separator, so a text that contains a slash itself needs an ancestor
    // in front: "Panel/1/2" looks for "1/2" inside Panel, whereas "1/2" alone looks for "2" inside
    // an object named "1".
    if (const size_t slash = wanted.find('/'); slash != std::string::npos) {
        ancestor = std::string_view(wanted).substr(0, slash);
        match = std::string_view(wanted).substr(slash + 1);
    }
    const std::vector<CanvasLayer> layers = LayOutCanvases(scene);
    bool found = false;
    for (const CanvasLayer& layer : layers) {
        const CanvasMapping mapping = MappingFor(layer, viewport);
        for (const CanvasNode& node : layer.nodes) {
            const Text* text = node.object->GetComponent<Text>();
            if (!text || !text->enabled || text->text.empty()) continue;
            std::string shown;
            for (char ch : text->text)
                shown += ch == '\n' ? std::string("\\n") : std::string(1, ch);
            if (shown != match && node.object->name + "=" + shown != match) continue;
            if (!ancestor.empty() && !HasAncestorNamed(node.object, ancestor)) continue;
            const Vector2 centre = node.rect.centre();
            // The clip and the centre are both in canvas pixels, so this test comes before the
            // mapping to the screen.
            if (node.clip && !node.clip->Contains(centre.x, centre.y)) continue;
            const PixelRect r = mapping.ToScreen(node.rect);
            const float x = r.x + r.w * 0.5f, y = r.y + r.h * 0.5f;
            // What a tap there reaches must be the text's own: its button (an icon beside it in the
            // button is part of it) or the surface it sits on.
            const PointerHit hit = HitTest(layers, viewport, x, y);
            const Button* own = node.object->GetComponentInParent<Button>();
            // A hit on nothing is accepted. Otherwise the target must be the text's object or one
            // around it, or belong to the same button as the text.
            if (hit.target && !Within(node.object, hit.target) && !(own && hit.button == own)) continue;
            sx = x;
            sy = y;
            found = true;  // later nodes lie on top: the last one found is the one a player sees
        }
    }
    return found;
}

// Milliseconds from an arbitrary start: only differences between two calls mean anything.
double NowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL falls back to a driver that draws nowhere when no display opens; a window there would run
// unseen. Only a driver the caller asked for by name (tests) is taken as it is.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view current = driver;
    if (current != "offscreen" && current != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An asked-for driver counts only if it is the one SDL actually opened.
    return asked && current == asked;
}

}  // namespace

bool IsJpegName(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension == ".jpg" || extension == ".jpeg";
}

// Builds things in the order they depend on each other: SDL, then the fonts library, the surface
// or window, the renderer, and last the scene renderer and pointer. An early return leaves the
// later members unset, and the destructor copes with that. Missing fonts only add a warning,
// because the game can run without drawn texts.
DesktopApp::DesktopApp(Engine& engine, DesktopAppOptions options)
    : engine_(engine), options_(std::move(options)) {
    // Stop signals take the quit path like the window's close button; SDL's own handlers would
    // cover only two of them.
    StopRequests::InstallSignalHandlers();
    // Must be set before SDL starts its event system, which is when it would install its handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const Uint32 systems = options_.offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(systems) != 0) {
        error_ = std::string("cannot start SDL: ") + SDL_GetError();
        return;
    }
    // Set only after success, so the destructor closes no subsystem that was never opened.
    sdlStarted_ = true;
    if (!options_.offscreen && !HasDisplay()) {
        error_ =
            "no display found (DISPLAY or WAYLAND_DISPLAY names none that opens); --screenshot draws "
            "without one";
        return;
    }
    if (TTF_Init() != 0) warnings_.push_back(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (options_.offscreen) {
        // The pixel format is the one ReadPixels returns, so its rows can be copied without
        // conversion.
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) {
            SDL_SetWindowMinimumSize(window_, 320, 180);
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            // Without a usable graphics driver the window is still drawn, by the processor.
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            // After the renderer: making one may replace the X window under the same SDL window.
            WatchX11Window(
                window_, [this](const std::string& line) { engine_.log().Write(line); },
                [this] { QuitGame("the window system ended"); });
        }
    }
    if (!renderer_) {
        error_ = std::string("cannot create the renderer: ") + SDL_GetError();
        return;
    }
    std::string fontError;
    // fontError can be filled even when a font was found; it is then passed on as a plain warning.
    FontFace font = FindCjkFont(options_.fontPath, fontError);
    if (!font.found())
        warnings_.push_back(fontError + " (texts are not drawn)");
    else if (!fontError.empty())
        warnings_.push_back(fontError);
    sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_, std::move(font), options_.spritesFolder);
    // The viewport is handed over as a function, not a value, so the pointer follows a resized
    // window.
    pointer_ = std::make_unique<PointerInput>(engine_.scene(), [this] { return Viewport(); });
    // The game reads the screen's width at start-up to fix its 16:9 resolution.
    const PixelRect viewport = Viewport();
    engine_.display().width = static_cast<int>(viewport.w);
    engine_.display().height = static_cast<int>(viewport.h);
}

// Takes things down in reverse. The scene renderer was given both the renderer and the font, so it
// goes before either library or the renderer closes, and the renderer goes before the surface or
// window it draws to. The X11 watch is lifted last, after SDL has closed its video system.
DesktopApp::~DesktopApp() {
    sceneRenderer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    SettleX11Errors();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    if (sdlStarted_)
        SDL_QuitSubSystem(options_.offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    UnwatchX11Window();
}

// Only the first call counts, so the log names the first reason even if several causes arrive
// together. An empty reason, as from the window's close button, is not logged. Once quitting_ is
// set, Frame returns at once and both run loops end.
void DesktopApp::QuitGame(const std::string& why) {
    if (quitting_) return;
    quitting_ = true;
    if (!why.empty()) engine_.log().Write("quitting: " + why);
    engine_.Quit();
}

// Gives 0 by 0 without a renderer, so callers must be ready for an empty size.
void DesktopApp::OutputSize(int& width, int& height) const {
    width = height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

PixelRect DesktopApp::Viewport() const {
    int w = 0, h = 0;
    OutputSize(w, h);
    return GameViewport(w, h);
}

// On a high-density display the output has more pixels than the window has points: a window 960
// wide with an output 1920 wide gives a factor of 2, so x = 100 becomes 200. An unknown window
// size counts as a factor of 1.
void DesktopApp::ToOutput(int windowX, int windowY, float& x, float& y) const {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    OutputSize(ow, oh);
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    const float kx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    const float ky = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1.0f;
    x = static_cast<float>(windowX) * kx;
    y = static_cast<float>(windowY) * ky;
}

// The events must be in ascending frame order, because QueueScripted stops at the first one not
// yet due. Their frames are measured on the app's own count, not from this call.
void DesktopApp::SetScript(InputScript script) {
    script_ = std::move(script);
    nextScripted_ = 0;
}

// Works in two stages: script events that are due become SDL events in pending_, each with the
// frame it belongs to, and then those whose frame has come are pushed to SDL. Frame calls this
// before polling, so they are handled in the same frame.
void DesktopApp::QueueScripted() {
    const PixelRect v = Viewport();
    // Scripts speak in the 1920 x 1080 canvas, y down; events carry output pixels.
    auto at = [&v](float cx, float cy, int& x, int& y) {
        // In a viewport of 1280 by 720 at the origin, the canvas point (960, 540) becomes (640,
        // 360).
        x = static_cast<int>(v.x + cx / 1920.0f * v.w);
        y = static_cast<int>(v.y + cy / 1080.0f * v.h);
    };
    auto button = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    auto motion = [](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    };
    // The release comes one frame after the press, so the game gets a frame in which the button is
    // held down.
    auto click = [&](int x, int y) {
        pending_.emplace_back(frame_, motion(x, y));
        pending_.emplace_back(frame_, button(SDL_MOUSEBUTTONDOWN, x, y));
        pending_.emplace_back(frame_ + 1, button(SDL_MOUSEBUTTONUP, x, y));
    };
    // Frames spent waiting are taken off the clock, which moves all later events by the same
    // amount: after 30 waited frames, an event written for frame 100 comes on frame 130.
    while (nextScripted_ < script_.events.size() && script_.events[nextScripted_].frame <= frame_ - waited_) {
        const InputEvent& s = script_.events[nextScripted_];
        float tapX = 0, tapY = 0;
        if (s.kind == InputEvent::Kind::Wait || s.kind == InputEvent::Kind::Tap) {
            bool shown = false;
            if (s.kind == InputEvent::Kind::Tap)
                shown = FindTappedText(engine_.scene(), v, s.key, tapX, tapY);
            else
                for (const std::string& text : ShownTexts(engine_.scene()))
                    shown = shown || text.find(s.key, text.find('=') + 1) != std::string::npos;
            if (!shown && waitedOnCurrent_ < kMaxWaitFrames) {
                // The event stays current and is tried again next frame. waited_ keeps the total
                // for the script's clock; waitedOnCurrent_ counts towards giving up on this event,
                // and tells Frame not to draw.
                ++waited_, ++waitedOnCurrent_;
                break;
            }
            if (!shown) engine_.log().Write("input script: gave up waiting for \"" + s.key + "\"");
            // Cleared both on success and on giving up, so drawing resumes and the next wait
            // starts with its full allowance. A tap that was given up clicks nothing.
            waitedOnCurrent_ = 0;
            ++nextScripted_;
            if (s.kind == InputEvent::Kind::Tap && shown)
                click(static_cast<int>(tapX), static_cast<int>(tapY));
            continue;
        }
        ++nextScripted_;
        int x = 0, y = 0;
        at(s.x, s.y, x, y);
        switch (s.kind) {
            case InputEvent::Kind::Click:
                click(x, y);
                break;
            case InputEvent::Kind::Drag: {
                pending_.emplace_back(frame_, button(SDL_MOUSEBUTTONDOWN, x, y));
                // The press falls on this frame and the moves on the next six: a drag of 120
                // canvas pixels advances 20 per frame. The release shares the last frame and
                // position, so the drag ends exactly at its goal.
                for (int i = 1; i <= kDragFrames; ++i) {
                    int mx = 0, my = 0;
                    at(s.x + s.dx * i / kDragFrames, s.y + s.dy * i / kDragFrames, mx, my);
                    pending_.emplace_back(frame_ + i, motion(mx, my));
                    if (i == kDragFrames)
                        pending_.emplace_back(frame_ + i, button(SDL_MOUSEBUTTONUP, mx, my));
                }
                break;
            }
            case InputEvent::Kind::Wheel: {
                // The move goes first because, without a window, a wheel event carries no position
                // and HandleEvent uses that of the last motion.
                pending_.emplace_back(frame_, motion(x, y));
                SDL_Event e{};
                e.type = SDL_MOUSEWHEEL;
                e.wheel.y = static_cast<Sint32>(s.dy);
                e.wheel.preciseY = s.dy;
                pending_.emplace_back(frame_, e);
                break;
            }
            case InputEvent::Kind::Shot:
                // Only noted here; the picture is written once a frame has been drawn.
                shotsDue_.push_back(s.key);
                break;
            case InputEvent::Kind::Wait:
            case InputEvent::Kind::Tap:
                break;
            case InputEvent::Kind::Key: {
                SDL_Event e{};
                e.type = SDL_KEYDOWN;
                e.key.state = SDL_PRESSED;
                e.key.keysym.scancode = InputKeyScancode(s.key);
                // Press and release fall on the same frame, which is enough because HandleEvent
                // acts on the release.
                pending_.emplace_back(frame_, e);
                e.type = SDL_KEYUP;
                e.key.state = SDL_RELEASED;
                pending_.emplace_back(frame_, e);
                break;
            }
        }
    }
    // Events are handed to SDL's queue when due, so they travel the same road as real ones.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    while (!pending_.empty() && pending_.front().first <= frame_) {
        SDL_Event e = pending_.front().second;
        // Stamped when handed over, since the event may have waited several frames in pending_.
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
        pending_.pop_front();
    }
}

void DesktopApp::SetPaused(bool paused) {
    // Minimising a window can bring both a minimise and a focus event; the engine is told only
    // when the state really changes.
    if (paused == paused_) return;
    paused_ = paused;
    engine_.Pause(paused);
}

void DesktopApp::ToggleFullScreen() {
    if (!window_) return;
    // The desktop flag includes the plain full-screen bit, so either kind of full screen counts as
    // on.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopApp::HandleEvent(const SDL_Event& event) {
    // Scripted pointer events are already in output pixels; real ones are in window points.
    auto point = [this](int x, int y, float& ox, float& oy) {
        if (window_) {
            ToOutput(x, y, ox, oy);
        } else {
            ox = static_cast<float>(x);
            oy = static_cast<float>(y);
        }
    };
    float x = 0, y = 0;
    switch (event.type) {
        case SDL_QUIT:
            QuitGame("");
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // After a reset the contents of textures can no longer be relied on, so the cached
            // ones must be made again.
            sceneRenderer_->DropCaches();
            break;
        case SDL_KEYUP:
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                BackKey::Release();
            else if (event.key.keysym.scancode == SDL_SCANCODE_F11)
                ToggleFullScreen();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // takesPresses_, when set, can refuse a press. Moves and releases are not held back,
            // so a press already under way can still finish.
            if (event.button.button != SDL_BUTTON_LEFT || (takesPresses_ && !takesPresses_())) break;
            point(event.button.x, event.button.y, x, y);
            pointer_->Press(x, y);
            break;
        case SDL_MOUSEMOTION:
            point(event.motion.x, event.motion.y, x, y);
            pointer_->Move(x, y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            point(event.button.x, event.button.y, x, y);
            pointer_->Release(x, y);
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            if (window_) {
                SDL_GetMouseState(&mx, &my);
                point(mx, my, x, y);
            } else {
                // Already in output pixels, as stored by the last motion below, so they are not
                // converted again.
                x = lastPointerX_;
                y = lastPointerY_;
            }
            pointer_->Wheel(x, y, event.wheel.preciseY);
            break;
        }
        default:
            break;
    }
    // Only motion updates this position; a press or release alone does not.
    if (event.type == SDL_MOUSEMOTION) {
        lastPointerX_ = x;
        lastPointerY_ = y;
    }
}

// Input is handled before the steps so that they see it, and drawing comes after them so that it
// shows their result. The count rises before the script is read, so the first frame is number 1.
void DesktopApp::Frame(float dt) {
    if (!ok() || quitting_) return;
    if (StopRequests::Pending()) {
        QuitGame(StopRequests::Reason());
        return;
    }
    ++frame_;
    const double start = NowMs();
    QueueScripted();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    // Asked every frame because the game may change the setting at any time.
    if (engine_.display().neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    const float timeScale = engine_.time().timeScale;
    if (timeScale > 0.0f) {
        // One call may run several steps or none, depending on the time saved up. The time scale
        // was read once above, so a step that changes it does not alter how many are run in this
        // call.
        for (int due = steps_.Advance(dt, timeScale); due > 0; --due) {
            if (beforeStep_) beforeStep_();
            engine_.Step();
        }
    } else {
        engine_.Frame(dt);  // a stopped clock: the screens still take their frames
    }
    if (engine_.sceneReloads() != sceneReloadsSeen_) {
        sceneReloadsSeen_ = engine_.sceneReloads();
        // A press or drag that the pointer was following belongs to the scene that has just been
        // replaced.
        pointer_->Forget();
    }
    // While the script waits, the game runs on undrawn, as fast as it can step.
    if (waitedOnCurrent_ > 0) return;
    int w = 0, h = 0;
    OutputSize(w, h);
    sceneRenderer_->Render(engine_.scene(), w, h, engine_.time().realtimeSinceStartup);
    SDL_RenderPresent(renderer_);
    // Covers input, steps, drawing and presenting. Frames left undrawn while waiting are not
    // counted.
    stats_.Add(NowMs() - start);
    TakeScriptedShots();
}

void DesktopApp::TakeScriptedShots() {
    // Each shot adds one log line with the texts then on screen, for example "shot a.png (frame
    // 12): | Title=Start |". The texts are logged even when the picture could not be written.
    for (const std::string& path : shotsDue_) {
        std::string error, line = "shot " + path + " (frame " + std::to_string(frame_) + "):";
        if (!SaveScreenshot(path, error)) line += " not written: " + error;
        for (const std::string& text : ShownTexts(engine_.scene()))
            line += " | " + text;
        engine_.log().Write(line + " |");
    }
    shotsDue_.clear();
}

void DesktopApp::Run() {
    double last = NowMs();
    while (ok() && !quitting_ && !engine_.quitRequested()) {
        // A target of 0 or less, such as the default -1, means 60 frames per second.
        const int rate = engine_.time().targetFrameRate > 0 ? engine_.time().targetFrameRate : 60;
        const double budget = 1000.0 / rate;
        const double now = NowMs();
        // The step accumulator bounds a long stall.
        const float dt = static_cast<float>((now - last) / 1000.0);
        last = now;
        Frame(dt);
        const double spent = NowMs() - now;
        // The delay is cut to whole milliseconds: at 60 frames per second, a frame that took 5 ms
        // sleeps 11 of the remaining 11.67.
        if (spent < budget) SDL_Delay(static_cast<Uint32>(budget - spent));
    }
}

void DesktopApp::RunFrames(int frames) {
    for (int i = 0; i < frames && ok() && !quitting_;) {
        const int rate = engine_.time().targetFrameRate > 0 ? engine_.time().targetFrameRate : 60;
        const int waitedBefore = waited_;
        Frame(1.0f / static_cast<float>(rate));
        // Frames in which the script waited are not counted, so the number asked for is spent on
        // the script's own clock. The limit on each wait keeps this from going on for ever.
        if (waited_ == waitedBefore) ++i;
    }
}

// Returns tightly packed rows, top row first, one ARGB value per pixel, and an empty vector when
// there is no output. width and height are set in either case.
std::vector<uint32_t> DesktopApp::ReadPixels(int& width, int& height) {
    OutputSize(width, height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (pixels.empty()) return pixels;
    if (surface_) {
        // The software renderer drew straight into the surface.
        SDL_LockSurface(surface_);
        // Copied row by row because a surface's pitch may be larger than the width times 4 bytes.
        for (int row = 0; row < height; ++row) {
            const auto* src = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(row) * surface_->pitch);
            std::copy(src, src + width, pixels.begin() + static_cast<long>(row) * width);
        }
        SDL_UnlockSurface(surface_);
    } else {
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    }
    return pixels;
}

bool DesktopApp::SaveScreenshot(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels = ReadPixels(w, h);
    // The surface borrows the vector's memory and does not copy it, so pixels must stay alive and
    // unchanged until the surface is freed.
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = std::string("cannot take the screenshot: ") + SDL_GetError();
        return false;
    }
    // The file name alone decides the format: .jpg and .jpeg in any case give a JPEG of quality
    // 92, and everything else a PNG. Both calls return 0 on success.
    const bool saved =
        (IsJpegName(path) ? IMG_SaveJPG(shot, path.c_str(), 92) : IMG_SavePNG(shot, path.c_str())) == 0;
    if (!saved) error = path + ": cannot write the screenshot: " + IMG_GetError();
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace ravenmark
