// The shared widgets drawn together, as the screens use them: the currency bar, the tab bar with
// its highlight, a grid of cells with every mark, a card, both buttons and a pop-up's backdrop.
// The picture is written to widget_gallery.png in the test's folder.
#include <gtest/gtest.h>

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "platform/SpriteNames.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/headless/HeadlessEngine.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Card.h"
#include "ui/widgets/CurrencyBar.h"
#include "ui/widgets/IconGrid.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

struct WidgetGallery : ::testing::Test {
    HeadlessEngine engine;
    std::unique_ptr<DesktopApp> app;
    IconGrid* grid = nullptr;
    int pressed = 0;

    void SetUp() override {
        DesktopAppOptions options;
        options.offscreen = true;
        app = std::make_unique<DesktopApp>(engine, options);
        ASSERT_TRUE(app->ok()) << app->error();
        Scene& scene = engine.scene();
        scene.CreateObject("SpriteSystem")->AddComponent<SpriteSystem>();
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        ViewBuilder root(canvas);
        root.Stretch().AddImage("", widget_style::kPanelColor);

        CurrencyBar currencies = BuildCurrencyBar(root);
        currencies.AmountOf(MoneyType::Coin)->text = "12500";
        TabBar tabs = BuildTabBar(root, {{"전투", "UIIcons/Dealer"},
                                         {"캐릭터", "UIIcons/Tanker"},
                                         {"장비", "UIIcons/LegendEquipmentStone"},
                                         {"상점", "UIIcons/Coin"}});
        tabs.MoveHighlightTo(tabs.tabs[0]);

        grid = IconGrid::Build(root, "Grid", {-300, 40}, {1100, 380}, 5, 180);
        grid->refreshCell = [](IconCell& cell, int k) { DrawSample(cell, k); };
        grid->onCellClick = [this](int k) { pressed = k; };
        grid->SetCount(14);

        Card card = BuildCard(root, "StageInfo", 620, 140, 560, 360, "스테이지 1");
        card.body->text = "코인 120\nxp 40";
        AddPrimaryButton(root.Child("ButtonStart").Size(260, 100).At(480, -160), nullptr, "시작");
        AddSecondaryButton(root.Child("ButtonAuto").Size(260, 100).At(770, -160), nullptr, "자동");

        ViewBuilder popup = root.Child("Popup");
        ViewBuilder panel = BuildPopupPanel(popup, 520, 200);
        panel.At(660, -300);
        panel.Child("Text").Stretch().AddText("팝업 뒤는 어둡게", 36);
        // Only a corner is dimmed here, so the rest stays readable in the picture.
        ViewBuilder(popup.object()->Find("RootView/Dim")).Anchor({0.62f, 0}, {1, 0.3f});
    }

    static void DrawSample(IconCell& cell, int k) {
        const char* elements[] = {"FIRE", "WATER", "FOREST", "LIGHT", "DARK"};
        const char* roles[] = {"Dealer", "Tanker", "Supporter", "Debuffer", "Multi"};
        const char* grades[] = {"B", "A", "S", "SS", "SSS"};
        cell.Clear({0.4f + 0.1f * static_cast<float>(k % 5), 0.5f, 0.8f, 1});
        if (k == 14) {
            cell.emptyMark->SetActive(true);
            return;
        }
        if (k > 10) {
            cell.SetPicture(k == 11   ? "UIIcons/Coin"
                            : k == 12 ? "UIIcons/RareCharacterScroll"
                                      : "UIIcons/exp",
                            IconCell::Layout::SmallIcon);
            cell.bottomText->text = "x" + std::to_string(k * 100);
            cell.checkMark->SetActive(k == 12);
            return;
        }
        const int i = (k - 1) % 5;
        cell.SetPicture(FigureSpriteName(roles[i], elements[i], grades[i]), IconCell::Layout::Character);
        cell.SetBadge("UIIcons/" + std::string(roles[i]), {0.3f, 0.3f, 0.35f, 1});
        cell.topText->text = grades[i];
        cell.bottomText->text = "Lv " + std::to_string(k * 3);
        cell.lockMark->SetActive(k % 3 == 0);
        cell.placedMark->SetActive(k <= 3);
        cell.selectMark->SetActive(k == 2);
        cell.blind->SetActive(k == 10);
    }
};

TEST_F(WidgetGallery, AWheelTurnScrollsTheGridAndAClickReachesTheCellUnderThePointer) {
    // The grid's first cell is centred at 252, 424 of the 1920 x 1080 area (y down); its rows are
    // 204 apart. Three notches scroll the list by 240, so the same place then holds entry 6.
    app->SetScript(InputScript::Parse("2 click 252 424\n4 wheel 252 424 -3\n6 click 252 424\n", "script"));
    app->RunFrames(3);
    EXPECT_EQ(pressed, 1);
    std::string error;
    EXPECT_TRUE(app->SaveScreenshot("widget_gallery.png", error)) << error;
    app->RunFrames(5);
    EXPECT_FLOAT_EQ(grid->scroll->scrollOffset.y, 240.0f);
    EXPECT_EQ(pressed, 6);
}

// The gap between the first two cells (x 342 to 366) holds no cell: the turn still scrolls the grid.
TEST_F(WidgetGallery, AWheelTurnBetweenCellsScrollsTheGrid) {
    app->SetScript(InputScript::Parse("2 wheel 354 424 -3\n", "script"));
    app->RunFrames(4);
    EXPECT_FLOAT_EQ(grid->scroll->scrollOffset.y, 240.0f);
    EXPECT_EQ(pressed, 0);
}

}  // namespace
}  // namespace ravenmark
