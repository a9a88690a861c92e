// The front end end to end, drawing offscreen with the software renderer: a battlefield with
// figures and a counter is drawn, a scripted click reaches a button, Escape is the back key,
// and the window's focus and close run the pause and quit paths.
#include <gtest/gtest.h>

#include <set>

#include "platform/BackKey.h"
#include "platform/SpriteNames.h"
#include "platform/UiElements.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

// Writes through pointers into the test's own locals, so both must be set before the first pause
// or quit arrives; neither callback checks for null.
struct LifeRecorder final : ComponentOf<LifeRecorder> {
    std::vector<bool>* pauses = nullptr;
    int* quits = nullptr;
    void OnApplicationPause(bool paused) override { pauses->push_back(paused); }
    void OnApplicationQuit() override { ++*quits; }
};

// Packs a colour as the tests compare it with ReadPixels, opaque alpha on top: 0xFF, 0xD4, 0x47
// gives 0xFFFFD447.
uint32_t Argb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}

// The app is built on a reference to the engine, so the engine is declared first: members are
// destroyed in reverse order and the app goes before it.
struct DesktopAppFixture : ::testing::Test {
    HeadlessEngine engine;
    std::unique_ptr<DesktopApp> app;
    Text* counter = nullptr;
    Text* label = nullptr;
    Image* lamp = nullptr;

    void SetUp() override {
        DesktopAppOptions options;
        options.offscreen = true;
        // Half the 1920 x 1080 of the canvas, so a canvas length covers half as many pixels.
        options.width = 960;
        options.height = 540;
        app = std::make_unique<DesktopApp>(engine, options);
        ASSERT_TRUE(app->ok()) << app->error();
        ASSERT_TRUE(app->warnings().empty()) << app->warnings().front();
        Scene& scene = engine.scene();
        scene.CreateObject("Main Camera")->AddComponent<Camera>();
        auto figure = [&](const std::string& sprite, float x) {
            auto* r = scene.CreateObject("Character")->AddComponent<SpriteRenderer>();
            r->sprite = sprite;
            r->size = {2, 2};
            r->transform().localPosition = {x, 0, 0};
        };
        figure(BackgroundSpriteName(1), 0);
        // The background is the only sprite renderer so far, so the search by type finds it; once
        // the figures exist the result would depend on the search order. At 54 pixels a unit, 17.8
        // x 10 is about 961 x 540 and fills the window.
        engine.scene().FindObjectOfType<SpriteRenderer>()->size = {17.8f, 10};
        engine.scene().FindObjectOfType<SpriteRenderer>()->sortingLayerName = "Background";
        figure(FigureSpriteName("Tanker", "WATER", "SS"), -3);
        figure(FigureSpriteName("Dealer", "FIRE", "B"), 3);

        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        auto place = [&](const char* name, Vector2 min, Vector2 max) {
            GameObject* o = scene.CreateObject(name, canvas);
            auto* r = o->AddComponent<RectLayout>();
            // With both anchors on the canvas's lower left corner, the offsets are plain canvas
            // coordinates, y up.
            r->anchorMin = r->anchorMax = {0, 0};
            r->offsetMin = min;
            r->offsetMax = max;
            return o;
        };
        counter = place("Turn", {760, 900}, {1160, 1060})->AddComponent<Text>();
        counter->text = "턴 <color=#FFD447>7</color>";
        counter->fontSize = 120;
        GameObject* button = place("Go", {1500, 100}, {1800, 300});
        lamp = button->AddComponent<Image>();
        // Of 255 these are 51, 76.5 and 229.5, which the tests look for as 0x33, 0x4D and 0xE6.
        lamp->color = {0.2f, 0.3f, 0.9f, 1};
        // The listener captures the fixture and reads the label only when clicked, so the label
        // may be created after it.
        button->AddComponent<Button>()->AddListener([this] {
            label->text = "눌렀다";
            lamp->color = {1, 0, 1, 1};
        });
        label = place("Label", {1500, 320}, {1800, 400})->AddComponent<Text>();
        label->text = "기다림";
    }

    // Counts exact matches only; blended edge pixels are left out, which is why the tests ask for
    // a minimum and not an exact area.
    size_t Count(const std::vector<uint32_t>& pixels, uint32_t argb) {
        return static_cast<size_t>(std::count(pixels.begin(), pixels.end(), argb));
    }
};

TEST_F(DesktopAppFixture, ABattlefieldIsDrawnWithItsFiguresAndTheCounterColour) {
    app->RunFrames(2);
    int w = 0, h = 0;
    const auto pixels = app->ReadPixels(w, h);
    ASSERT_EQ(w, 960);
    ASSERT_EQ(h, 540);
    std::set<uint32_t> colours;
    for (uint32_t p : pixels)
        colours.insert(p & 0xF0F0F0u);  // coarse bins, so anti-aliasing alone does not count
    EXPECT_GT(colours.size(), 60u);
    EXPECT_GT(Count(pixels, Argb(0xFF, 0xD4, 0x47)), 30u) << "the counter's rich-text colour";
    // The button's 300 x 200 canvas units are 150 x 100 pixels, 15000 in all, so the bound leaves
    // ample room.
    EXPECT_GT(Count(pixels, Argb(0x33, 0x4D, 0xE6)), 1000u) << "the button's colour";
    EXPECT_GT(app->frameStats().count(), 1u);
}

TEST_F(DesktopAppFixture, AScriptedClickReachesTheButtonAndEscapeIsTheBackKey) {
    int backs = 0;
    // The handler refers to a local counter, so it must be unsubscribed before the test returns.
    const int id = BackKey::Subscribe([&backs] { ++backs; });
    // The button spans 1500-1800 x 100-300 of the canvas, y up: 1650, 880 with y down.
    app->SetScript(InputScript::Parse("3 click 1650 880\n6 key escape\n", "script"));
    // Runs past the last event, on frame 6, so the pixels read below were drawn after the click.
    app->RunFrames(8);
    BackKey::Unsubscribe(id);
    EXPECT_EQ(label->text, "눌렀다");
    EXPECT_EQ(backs, 1);
    int w = 0, h = 0;
    const auto pixels = app->ReadPixels(w, h);
    EXPECT_GT(Count(pixels, Argb(0xFF, 0x00, 0xFF)), 1000u) << "the button shows its new colour";
    // Not one pixel of the old colour is left, so the whole button was redrawn.
    EXPECT_EQ(Count(pixels, Argb(0x33, 0x4D, 0xE6)), 0u);
}

TEST_F(DesktopAppFixture, ATapWaitsForItsTextAndClicksTheButtonUnderIt) {
    // The button's caption shows only from frame 5: the tap holds until then, then clicks it.
    GameObject* captionObject = engine.scene().CreateObject("Caption", lamp->gameObject());
    // The caption fills the button, so a tap aimed at the caption lands on the button too.
    captionObject->AddComponent<RectLayout>()->Stretch();
    Text* caption = captionObject->AddComponent<Text>();
    // The object is there from the start, but with its text disabled and still empty, so the tap
    // finds nothing to match.
    caption->enabled = false;
    app->SetScript(InputScript::Parse("2 tap Caption=출발\n", "script"));
    // Single frames: RunFrames would not count the frames the tap holds on.
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i)
            app->Frame(1.0f / 60.0f);
    };
    frames(4);
    EXPECT_EQ(label->text, "기다림");
    // The tap is due on frame 2 and holds on frames 2, 3 and 4, which makes three.
    EXPECT_EQ(app->scriptFramesWaited(), 3);
    caption->text = "출발";
    caption->enabled = true;
    frames(3);
    EXPECT_EQ(label->text, "눌렀다");
}

// "Go/출발" asks for the text under an object named Go. The test sets two obstacles: a twin caption
// under another button, and a sheet over the right one.
TEST_F(DesktopAppFixture, ATapNamesItsButtonByAnAncestorAndWaitsWhileSomethingCoversIt) {
    auto caption = [&](GameObject* parent) {
        GameObject* object = engine.scene().CreateObject("Caption", parent);
        object->AddComponent<RectLayout>()->Stretch();
        object->AddComponent<Text>()->text = "출발";
    };
    caption(lamp->gameObject());
    // A second button with the same caption, drawn later: a bare tap would take it.
    GameObject* canvas = lamp->gameObject()->parent();
    GameObject* other = engine.scene().CreateObject("Other", canvas);
    auto* layout = other->AddComponent<RectLayout>();
    layout->anchorMin = layout->anchorMax = {0, 0};
    // Far to the left, clear of both the Go button and the sheet, so nothing but the name in the
    // script keeps the tap away from it.
    layout->offsetMin = {100, 100};
    layout->offsetMax = {400, 300};
    other->AddComponent<Image>();
    int others = 0;
    other->AddComponent<Button>()->AddListener([&others] { ++others; });
    caption(other);
    // A sheet over the first button, as a pop-up's backdrop would lie over the screen under it.
    GameObject* sheet = engine.scene().CreateObject("Sheet", canvas);
    auto* sheetLayout = sheet->AddComponent<RectLayout>();
    sheetLayout->anchorMin = sheetLayout->anchorMax = {0, 0};
    // Spans 1400-1920 x 0-400 and so hides the whole Go button at 1500-1800 x 100-300.
    sheetLayout->offsetMin = {1400, 0};
    sheetLayout->offsetMax = {1920, 400};
    // The sheet has a picture but no button: being drawn on top is enough to hold the tap.
    sheet->AddComponent<Image>();

    app->SetScript(InputScript::Parse("2 tap Go/출발\n", "script"));
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i)
            app->Frame(1.0f / 60.0f);
    };
    frames(4);
    EXPECT_EQ(label->text, "기다림") << "covered: the tap holds";
    // Once the sheet is inactive the held tap goes through by itself; the script is not set again.
    sheet->SetActive(false);
    frames(3);
    EXPECT_EQ(label->text, "눌렀다");
    EXPECT_EQ(others, 0);
}

TEST_F(DesktopAppFixture, FocusAndMinimisingPauseOnceAndClosingTheWindowQuits) {
    std::vector<bool> pauses;
    int quits = 0;
    auto* recorder = engine.scene().CreateObject("System")->AddComponent<LifeRecorder>();
    recorder->pauses = &pauses;
    recorder->quits = &quits;
    // SDL copies a pushed event into its queue, so the local may go out of scope; the app reads it
    // during a later frame.
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    // Both events wait in the queue for the same frame. Each alone would be a reason to pause, but
    // the recorder must hear of one pause, and likewise of one resume below.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    app->RunFrames(1);
    EXPECT_TRUE(app->paused());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    app->RunFrames(1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app->RunFrames(3);
    EXPECT_TRUE(app->quitting());
    EXPECT_EQ(quits, 1);
    // The calls ask for 1 + 1 + 3 frames and three ran, so the last call stopped early.
    EXPECT_EQ(app->framesRun(), 3) << "no frame runs after the window closed";
}

}  // namespace
}  // namespace ravenmark

namespace ravenmark {
namespace {

// A gauge that lives in the world beside a combatant is drawn at its world place, filled as
// far as its fill amount says.
TEST_F(DesktopAppFixture, AWorldGaugeIsDrawnFilledAtItsPlace) {
    // The bar's centre is at pixel 480, 108 and it covers about x 372 to 588 and y 97 to 119. Half
    // filled from the left, its green ends at x 480, and the four probes below lie on either side
    // of these edges.
    GameObject* bar = engine.scene().CreateObject("HpBar");
    bar->transform().localPosition = {0, 3, 0};           // 1 unit = 54 pixels at 960 x 540
    bar->AddComponent<RectLayout>()->SetSize({400, 40});  // 4 x 0.4 units: 216 x 21.6 pixels
    Image* gauge = bar->AddComponent<Image>();
    gauge->type = Image::Type::Filled;
    gauge->fillAmount = 0.5f;
    gauge->color = {0, 1, 0, 1};
    app->RunFrames(1);
    int w = 0, h = 0;
    const auto pixels = app->ReadPixels(w, h);
    // The pixels are stored row by row from the top, w to a row.
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * w + x]; };
    // World y goes up and pixel y goes down, so three units above the middle row is 270 - 162 =
    // 108.
    const int y = 270 - 3 * 54;
    EXPECT_EQ(at(480 - 100, y), Argb(0, 255, 0)) << "the filled left half";
    // Ten pixels short of the middle and, next, ten past it: together they pin the end of the fill
    // to within 20 pixels.
    EXPECT_EQ(at(480 - 10, y), Argb(0, 255, 0));
    EXPECT_NE(at(480 + 10, y), Argb(0, 255, 0)) << "the empty right half";
    // Row 128 is below the bar's lower edge at about 119, so the height is held to its size as
    // well.
    EXPECT_NE(at(480 - 100, y + 20), Argb(0, 255, 0)) << "below the bar";
}

}  // namespace
}  // namespace ravenmark
