// The battle screen as the pointer and the eye meet it during an ally's manual turn: every
// button of the bottom bar is pressed where it is drawn, and the command panel's card and the
// use-skill banner leave the combatants and their heads-up displays in view.
#include <gtest/gtest.h>

#include "battle/BattleModeView.h"
#include "battle/BattleScene.h"
#include "platform/UiElements.h"
#include "platform/desktop/CanvasLayout.h"
#include "platform/desktop/PointerInput.h"
#include "platform/desktop/WorldMapping.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/ItemCombineData.h"
#include "screens/battle/BattleScreenView.h"
#include "screens/battle/InventoryPopup.h"
#include "screens/battle/TurnOnBehaviourView.h"

namespace ravenmark {
namespace {

// Screen and canvas pixels agree on a 1920 x 1080 game area (screen y down, canvas y up).
constexpr PixelRect kViewport{0, 0, 1920, 1080};

// How far a combatant's drawing reaches either side of its slot, in world units: its
// heads-up display is 1.3 wide, and the level text stands left of it.
constexpr float kHudHalfWidth = 0.65f;
constexpr float kReachLeft = 1.05f;

struct BattleLayoutTest : ::testing::Test {
    HeadlessEngine engine;
    BattleModeView* battle = nullptr;
    TurnOnBehaviourView* panel = nullptr;
    BattleScreenView* screen = nullptr;

    void SetUp() override {
        engine.scene().CreateObject("Main Camera")->AddComponent<Camera>();
        GameObject* canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectLayout>()->Stretch();
        battle = BuildBattleScene(engine.scene(), canvas);
        panel = TurnOnBehaviourView::Build(*battle);
        panel->BuildParts();
        screen = BattleScreenView::Build(*battle);
        // What the screen shows while an ally's manual turn waits for a command.
        battle->rootView->SetActive(true);
        battle->rootUiView->SetActive(true);
        screen->useSkillInfoRoot->SetActive(true);
        panel->rootView->SetActive(true);
        panel->characterInfoRoot->SetActive(true);
        engine.Run(1);
    }

    // The drawn rectangle of an object, in canvas pixels.
    CanvasRect Drawn(const GameObject* object) {
        for (const CanvasLayer& layer : LayOutCanvases(engine.scene()))
            for (const CanvasNode& node : layer.nodes)
                if (node.object == object) return node.rect;
        ADD_FAILURE() << object->name << " is not drawn";
        return {};
    }
    Button* PressedAt(float canvasX, float canvasY) {
        return HitTest(LayOutCanvases(engine.scene()), kViewport, canvasX, 1080 - canvasY).button;
    }
    float ScreenX(Vector3 world) {
        return WorldMapping::For(*WorldMapping::MainCamera(engine.scene()), kViewport).ToScreen(world).x;
    }
};

TEST_F(BattleLayoutTest, EveryBottomBarButtonIsPressedWhereItIsDrawn) {
    Button* endTurn = panel->rootView->FindDeep(TurnOnBehaviourView::kEndTurnName)->GetComponent<Button>();
    int ended = 0;
    endTurn->AddListener([&] { ++ended; });
    struct Case {
        const char* name;
        Button* button;
    };
    for (const Case& c : {Case{"AUTO", screen->autoButton}, Case{"SPEED", screen->speedx2Button},
                          Case{"END TURN", endTurn}}) {
        SCOPED_TRACE(c.name);
        const CanvasRect r = Drawn(c.button->gameObject());
        EXPECT_GT(r.width(), 100.0f);
        ASSERT_NE(c.button->gameObject()->GetComponent<Image>(), nullptr) << "a button the player can see";
        const float inset = 4;
        for (Vector2 at :
             {r.centre(), Vector2{r.xMin + inset, r.yMin + inset}, Vector2{r.xMax - inset, r.yMin + inset},
              Vector2{r.xMin + inset, r.yMax - inset}, Vector2{r.xMax - inset, r.yMax - inset}})
            EXPECT_EQ(PressedAt(at.x, at.y), c.button) << at.x << "," << at.y;
    }
    // The press that once ended the turn from under SPEED reaches SPEED.
    EXPECT_EQ(PressedAt(1830, 1080 - 1010), screen->speedx2Button);
    EXPECT_EQ(ended, 0);
}

TEST_F(BattleLayoutTest, TheCardAndTheBannerLeaveTheCombatantsInView) {
    const CanvasRect card = Drawn(panel->characterInfoRoot);
    panel->characterInfoRoot->SetActive(false);
    panel->behaviourInfoRoot->SetActive(true);
    const CanvasRect info = Drawn(panel->behaviourInfoRoot);
    EXPECT_GE(card.xMin, 0.0f);
    EXPECT_GE(card.yMin, Drawn(panel->skillSlots[0].button->gameObject()).yMax) << "above the skill row";
    for (GameObject* slot : battle->playerPositions) {
        const float reach = ScreenX(slot->transform().position() - Vector3{kReachLeft, 0, 0});
        EXPECT_LT(card.xMax, reach) << slot->name;
        EXPECT_LT(info.xMax, reach) << slot->name;
    }
    // The banner keeps between the top-row displays of both front columns.
    const CanvasRect banner = Drawn(screen->useSkillInfoRoot);
    EXPECT_GT(banner.xMin,
              ScreenX(battle->playerPositions[0]->transform().position() + Vector3{kHudHalfWidth, 0, 0}));
    EXPECT_LT(banner.xMax,
              ScreenX(battle->enemyPositions[0]->transform().position() - Vector3{kHudHalfWidth, 0, 0}));
}

// The items lie in the bottom bar left of the skill row, one row in sight: an entry is pressed
// where it is drawn, and the next row, scrolled out of sight, takes no press over the field.
TEST_F(BattleLayoutTest, TheItemsLieInTheBottomBarAndArePressedWhereTheyAreDrawn) {
    std::vector<ItemCombineData> held;
    InventoryPopup* items = panel->inventoryPopup;
    items->itemCombineSource = [] { return std::vector<ItemCombineData*>{}; };
    items->Open();
    EXPECT_TRUE(items->emptyNotice->activeInHierarchy()) << "an empty tray says so";
    items->Close();
    items->isDirty = true;
    held.resize(5);
    items->itemCombineSource = [&] {
        std::vector<ItemCombineData*> all;
        for (ItemCombineData& item : held)
            all.push_back(&item);
        return all;
    };
    items->Open();
    ASSERT_EQ(items->entries.size(), 5u);
    EXPECT_FALSE(items->emptyNotice->activeSelf());
    const CanvasRect list = Drawn(items->rootView);
    const CanvasRect skills = Drawn(panel->skillSlots[0].button->gameObject());
    EXPECT_LT(list.xMax, skills.xMin);
    EXPECT_LE(list.yMax, Drawn(panel->characterInfoRoot).yMin) << "below the card and the field";
    EXPECT_GE(list.yMin, 0.0f);
    const CanvasRect first = Drawn(items->entries[0]);
    EXPECT_EQ(PressedAt(first.centre().x, first.centre().y), items->entries[0]->GetComponent<Button>());
    const CanvasRect fifth = Drawn(items->entries[4]);
    EXPECT_LT(fifth.yMax, list.yMin + 1) << "the second row starts below the list";
    EXPECT_NE(PressedAt(fifth.centre().x, fifth.centre().y), items->entries[4]->GetComponent<Button>());
}

}  // namespace
}  // namespace ravenmark
