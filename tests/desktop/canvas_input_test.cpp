// The interface canvas as the pointer meets it: where rectangles land, which button a press
// reaches, and how lists scroll.
#include <gtest/gtest.h>

#include "platform/UiElements.h"
#include "platform/desktop/CanvasLayout.h"
#include "platform/desktop/PointerInput.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

// A 1920 x 1080 game area filling a 1920 x 1080 output, so screen and canvas pixels agree
// (canvas y counts up from the bottom).
constexpr PixelRect kViewport{0, 0, 1920, 1080};

struct CanvasFixture : ::testing::Test {
    HeadlessEngine engine;
    GameObject* canvas = nullptr;
    PointerInput pointer{engine.scene(), [] { return kViewport; }};

    void SetUp() override {
        canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    GameObject* Box(GameObject* parent, const char* name, Vector2 min, Vector2 max) {
        GameObject* o = engine.scene().CreateObject(name, parent);
        auto* r = o->AddComponent<RectLayout>();
        r->anchorMin = r->anchorMax = {0, 0};
        r->offsetMin = min;
        r->offsetMax = max;
        return o;
    }
    int* Clickable(GameObject* o) {
        auto* count = new int(0);
        counts.emplace_back(count);
        o->AddComponent<Button>()->AddListener([count] { ++*count; });
        return count;
    }
    // Screen y of a canvas y.
    static float Sy(float canvasY) { return 1080 - canvasY; }
    void Tap(float x, float canvasY) {
        pointer.Press(x, Sy(canvasY));
        pointer.Release(x, Sy(canvasY));
    }
    std::vector<std::unique_ptr<int>> counts;
};

TEST_F(CanvasFixture, AnchorsStretchWithTheParentAndOffsetsAddCanvasPixels) {
    GameObject* panel = Box(canvas, "Panel", {100, 100}, {500, 300});
    GameObject* bar = engine.scene().CreateObject("Bar", panel);
    auto* r = bar->AddComponent<RectLayout>();
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->offsetMin = {10, -40};
    r->offsetMax = {-10, 0};
    bar->transform().localPosition = {5, 0, 0};
    const auto layers = LayOutCanvases(engine.scene());
    ASSERT_EQ(layers.size(), 1u);
    const CanvasNode& node = layers[0].nodes.back();
    EXPECT_EQ(node.object, bar);
    EXPECT_FLOAT_EQ(node.rect.xMin, 115);
    EXPECT_FLOAT_EQ(node.rect.xMax, 495);
    EXPECT_FLOAT_EQ(node.rect.yMin, 260);
    EXPECT_FLOAT_EQ(node.rect.yMax, 300);
}

TEST_F(CanvasFixture, APressReachesTheTopmostButtonAndOnlyOnRelease) {
    int* below = Clickable(Box(canvas, "Below", {0, 0}, {400, 400}));
    int* above = Clickable(Box(canvas, "Above", {100, 100}, {300, 300}));
    pointer.Press(200, Sy(200));
    EXPECT_EQ(*above, 0);
    pointer.Release(200, Sy(200));
    EXPECT_EQ(*above, 1);
    EXPECT_EQ(*below, 0);
    Tap(50, 50);
    EXPECT_EQ(*below, 1);
}

TEST_F(CanvasFixture, ABackdropImageSwallowsPressesMeantForButtonsBehindIt) {
    int* behind = Clickable(Box(canvas, "Home", {0, 0}, {400, 400}));
    GameObject* popup = Box(canvas, "Popup", {0, 0}, {1920, 1080});
    popup->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    int* ok = Clickable(Box(popup, "Ok", {800, 400}, {1000, 500}));
    Tap(100, 100);
    EXPECT_EQ(*behind, 0);
    Tap(900, 450);
    EXPECT_EQ(*ok, 1);
    // Closing the pop-up gives the pointer back to the screen below.
    popup->SetActive(false);
    Tap(100, 100);
    EXPECT_EQ(*behind, 1);
}

TEST_F(CanvasFixture, HiddenDisabledAndDraggedPressesClickNothing) {
    GameObject* object = Box(canvas, "Button", {0, 0}, {400, 400});
    int* clicks = Clickable(object);
    object->GetComponent<Button>()->interactable = false;
    Tap(100, 100);
    object->GetComponent<Button>()->interactable = true;
    pointer.Press(100, Sy(100));
    pointer.Move(100 + PointerInput::kDragThreshold + 1, Sy(100));
    pointer.Release(100 + PointerInput::kDragThreshold + 1, Sy(100));
    EXPECT_EQ(*clicks, 0);
    // A press that starts on the button and is released elsewhere does not click it either.
    pointer.Press(100, Sy(100));
    pointer.Release(1000, Sy(1000));
    EXPECT_EQ(*clicks, 0);
    Tap(100, 100);
    EXPECT_EQ(*clicks, 1);
}

TEST_F(CanvasFixture, AListClipsItsRowsAndScrollsOnlyAsFarAsItsContent) {
    GameObject* list = Box(canvas, "List", {0, 400}, {400, 700});
    list->AddComponent<Image>();
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* content = engine.scene().CreateObject("Content", list);
    auto* layout = content->AddComponent<RectLayout>();
    layout->anchorMin = {0, 1};
    layout->anchorMax = {1, 1};
    layout->offsetMin = {0, -1000};  // ten rows of 100 hanging from the list's top
    layout->offsetMax = {0, 0};
    scroll->content = content;
    std::vector<int*> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(Clickable(Box(content, "Row", {0, 900.0f - 100 * i}, {400, 1000.0f - 100 * i})));
    // Row 4 hangs below the list's bottom edge: the clip keeps it from being pressed.
    Tap(200, 350);
    EXPECT_EQ(*rows[3], 0);
    Tap(200, 650);
    EXPECT_EQ(*rows[0], 1);

    pointer.Wheel(200, Sy(550), -2);  // towards the player: the rows move up
    EXPECT_FLOAT_EQ(scroll->scrollOffset.y, 2 * PointerInput::kWheelStep);
    pointer.Wheel(200, Sy(550), -100);
    EXPECT_FLOAT_EQ(scroll->scrollOffset.y, 700);  // the last row rests on the bottom edge
    Tap(200, 450);
    EXPECT_EQ(*rows[9], 1);
    pointer.Wheel(200, Sy(550), 100);
    EXPECT_FLOAT_EQ(scroll->scrollOffset.y, 0);

    // Dragging up moves the rows up, and a drag never clicks the row it started on.
    pointer.Press(200, Sy(520));
    pointer.Move(200, Sy(570));
    pointer.Move(200, Sy(670));
    pointer.Release(200, Sy(670));
    EXPECT_FLOAT_EQ(scroll->scrollOffset.y, 150);
    EXPECT_EQ(*rows[1], 0);
}

TEST(GameViewportTest, TheGameAreaKeepsSixteenByNineInsideAnyWindow) {
    struct Case {
        int w, h;
        PixelRect expected;
    };
    for (const Case& c : {Case{1920, 1080, {0, 0, 1920, 1080}}, Case{1920, 1200, {0, 60, 1920, 1080}},
                          Case{1000, 1080, {0, 258.75f, 1000, 562.5f}},
                          Case{2560, 1080, {320, 0, 1920, 1080}}, Case{0, 600, {0, 0, 0, 0}}}) {
        const PixelRect r = GameViewport(c.w, c.h);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
    }
}

TEST_F(CanvasFixture, PressesInTheLetterboxBarsReachNothing) {
    int* clicks = Clickable(Box(canvas, "Full", {0, 0}, {1920, 1080}));
    const PixelRect barred{320, 0, 1920, 1080};  // a 2560 x 1080 window
    EXPECT_EQ(HitTest(LayOutCanvases(engine.scene()), barred, 100, 500).button, nullptr);
    EXPECT_NE(HitTest(LayOutCanvases(engine.scene()), barred, 400, 500).button, nullptr);
    EXPECT_EQ(*clicks, 0);
}

}  // namespace
}  // namespace ravenmark

namespace ravenmark {
namespace {

// A button that lives in the world (a targeting ring over a combatant) takes a press where no
// canvas target lies over it; its box is its layout's size at 100 canvas pixels a world unit.
TEST_F(CanvasFixture, WorldButtonsTakePressesThatNoCanvasTargetTakes) {
    GameObject* camera = engine.scene().CreateObject("Camera");
    camera->AddComponent<Camera>()->orthographicSize = 5.0f;  // 1080 pixels show 10 units
    GameObject* ring = engine.scene().CreateObject("Ring");
    ring->transform().localPosition = {2.0f, 1.0f, 0};      // screen (960 + 216, 540 - 108)
    ring->AddComponent<RectLayout>()->SetSize({100, 100});  // 1 unit: 108 pixels
    int* rings = Clickable(ring);
    pointer.Press(1176, 432);
    pointer.Release(1176, 432);
    EXPECT_EQ(*rings, 1);
    pointer.Press(1176 + 60, 432);
    pointer.Release(1176 + 60, 432);
    EXPECT_EQ(*rings, 1) << "outside its box";

    GameObject* cover = Box(canvas, "Cover", {1000, 500}, {1400, 800});
    Image* backdrop = cover->AddComponent<Image>();
    backdrop->raycastTarget = true;
    Tap(1176, 1080 - 432);
    EXPECT_EQ(*rings, 1) << "a canvas backdrop over it swallows the press";
}

}  // namespace
}  // namespace ravenmark
