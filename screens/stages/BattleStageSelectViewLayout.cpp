// The stage screen's layout: the stage list and its header on the left, the stage information,
// the character deck, the relic deck and the start buttons on the right.
#include "data/scenes/SceneSettings.h"
#include "data/scenes/StageSelectSettings.h"
#include "foundation/presentation/SpriteSystem.h"
#include "platform/Engine.h"
#include "screens/loot/DropLootInfoIcon.h"
#include "screens/stages/BattleSelectView.h"
#include "screens/stages/BattleStageSelectView.h"
#include "screens/stages/LeftStageCharacterListPopup.h"
#include "screens/stages/LeftStageRelicListPopup.h"
#include "ui/widgets/Card.h"
#include "ui/widgets/IconGrid.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

// The screen lies under the currency bar: 984 canvas pixels tall, its centre at the origin.
constexpr float kLeftX = -470, kRightX = 480, kColumnWidth = 900;
// The column covers y -470 to 390, so it ends below the title and the close button, whose lower
// edges are at 404. Both list pop-ups repeat this rectangle as literals (900 by 860 at -470, -40)
// in their own BuildView, so a change here must be made there too.
constexpr float kListY = -40, kListHeight = 860;

}  // namespace

// Builds the widgets from the scene settings and stores pointers to those that change with the
// mode, stage or deck. Texts that depend on such a choice start empty.
void BattleStageSelectView::BuildView(ViewBuilder& self) {
    namespace style = widget_style;
    const auto settings = LoadSceneSettings<StageSelectSettings>(Engine::Current().resources());
    // Kept in a member because settings is local to this method, while the title depends on the
    // battle mode.
    modeLabelKeys_ = settings.modeLabelKeys;
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    root.AddImage("", style::kScreenColor);  // covers the tab bar: a screen of its own

    AddSecondaryButton(
        root.Child("ButtonCloseStageSelectView").Size(180, 72).At(-850, 440), [this] { Close(); }, "ui_back");
    titleText = root.Child("TitleText")
                    .Size(600, 72)
                    .At(-440, 440)
                    .AddText("", style::kTitleFontSize, TextAnchor::MiddleLeft);
    titleText->color = style::kTitleColor;

    stageList = IconGrid::Build(root, "StageList", {kLeftX, kListY}, {kColumnWidth, kListHeight},
                                settings.stageEntriesPerRow, 120);
    // The grid knows only entry numbers; drawing and clicks come back to this view through these
    // two handlers.
    stageList->refreshCell = [this](IconCell& cell, int num) { RefreshStageEntry(cell, num); };
    stageList->onCellClick = [this](int num) { OnStageEntryClick(num); };

    BuildStageInfo(root, settings.rewardIconCount);
    BuildCharacterDeck(root);
    BuildRelicDeck(root);
    // Both start buttons share one handler, and the flag alone tells an automatic-only start from
    // a normal one.
    AddSecondaryButton(
        root.Child("ButtonStartAuto").Size(380, 76).At(kRightX - 200, -440),
        [this] { ButtonStartBattleMode(true); }, "start_auto");
    AddPrimaryButton(
        root.Child("ButtonStart").Size(380, 76).At(kRightX + 250, -440),
        [this] { ButtonStartBattleMode(false); }, "Start");

    // The two list pop-ups take the stage list's place while a slot is edited.
    root.Child("LeftStageCharacterListPopup").object()->AddComponent<LeftStageCharacterListPopup>();
    root.Child("LeftStageRelicListPopup").object()->AddComponent<LeftStageRelicListPopup>();
}

void BattleStageSelectView::BuildStageInfo(const ViewBuilder& root, int rewardIconCount) {
    namespace style = widget_style;
    Card card = BuildCard(root, "StageInfo", kRightX, 290, kColumnWidth, 380);
    stageTitleText = card.title;
    ViewBuilder info(card.object);
    const SpriteSystem* sprites = SpriteSystem::Inst();
    // Without a SpriteSystem the icon gets an empty sprite name, and the rest of the card is still
    // built.
    info.Child("CoinIcon").Size(56, 56).At(-400, 80).AddImage(sprites ? sprites->GetUIIcons("Coin") : "");
    coinText = info.Child("CoinText")
                   .Size(260, 56)
                   .At(-230, 80)
                   .AddText("", style::kBodyFontSize, TextAnchor::MiddleLeft);
    expText = info.Child("ExpText").Size(260, 56).At(100, 80).AddText("", style::kBodyFontSize,
                                                                      TextAnchor::MiddleLeft);
    // Adds one labelled row at height y and appends its icons to the vector passed in, so both
    // kinds of reward share one layout.
    auto row = [&](const char* name, const char* labelKey, float y, std::vector<DropLootInfoIcon*>& icons) {
        Text* label = info.Child(std::string(name) + "Label")
                          .Size(200, 100)
                          .At(-330, y)
                          .AddText(labelKey, 28, TextAnchor::MiddleLeft);
        label->color = style::kBodyColor;
        ViewBuilder icons_ = info.Child(name);
        for (int i = 0; i < rewardIconCount; ++i) {
            DropLootInfoIcon* icon = DropLootInfoIcon::Build(icons_, "Loot" + std::to_string(i + 1), 100);
            // Icons are 100 wide at a step of 115, which leaves 15 between them: the first sits at
            // -160, the fourth at -160 + 345 = 185. A fifth ends at 350, inside the card's half
            // width of 450; a sixth would end at 465.
            ViewBuilder(icon->gameObject()).At(-160.0f + 115.0f * static_cast<float>(i), y);
            // Starts hidden, since no stage has filled it yet.
            icon->gameObject()->SetActive(false);
            icons.push_back(icon);
        }
    };
    row("Rewards", "stage_rewards", -10, rewardIcons);
    row("FirstClearRewards", "stage_first_rewards", -125, firstClearRewardIcons);
}

void BattleStageSelectView::BuildCharacterDeck(const ViewBuilder& root) {
    Card card = BuildCard(root, "CharacterDeck", kRightX, -80, kColumnWidth, 330, "deck_characters");
    ViewBuilder deck(card.object);
    for (int i = 0; i < kDeckCount; ++i) {
        // The handlers take 1-based numbers, as in curSelectPlaceNum, where 0 means none. The
        // lambda copies num because the loop variable is gone by the time of a click.
        const int num = i + 1;
        deckButtons[i] = AddSecondaryButton(
            deck.Child("ButtonDeck" + std::to_string(num)).Size(90, 60).At(200.0f + 105.0f * i, 125),
            [this, num] { ButtonDeckSelect(num); }, std::to_string(num));
    }
    for (int i = 0; i < kCharacterSlotCount; ++i) {
        const int num = i + 1;
        IconCell* slot = IconCell::Build(deck, "Slot" + std::to_string(num), 130);
        // Six slots at a step of 150 lie evenly about the card's centre: -375, -225, -75, 75, 225,
        // 375.
        ViewBuilder(slot->gameObject()).At(-375.0f + 150.0f * static_cast<float>(i), -30);
        slot->button->AddListener([this, num] { ButtonPlacedCharacterSelect(num); });
        placeObjs[i] = slot;
    }
}

void BattleStageSelectView::BuildRelicDeck(const ViewBuilder& root) {
    Card card = BuildCard(root, "RelicDeck", kRightX, -330, kColumnWidth, 150, "deck_relics");
    ViewBuilder deck(card.object);
    // This card is only 150 tall, so its title moves to the upper left, above the deck buttons at
    // y -30, and the right half stays free for the slots.
    ViewBuilder(card.title->gameObject()).Size(300, 50).At(-290, 38);
    for (int i = 0; i < kDeckCount; ++i) {
        const int num = i + 1;
        relicDeckButton[i] = AddSecondaryButton(
            deck.Child("ButtonRelicDeck" + std::to_string(num)).Size(80, 52).At(-380.0f + 95.0f * i, -30),
            [this, num] { ButtonRelicDeckSelect(num); }, std::to_string(num));
    }
    for (int i = 0; i < kRelicSlotCount; ++i) {
        const int num = i + 1;
        IconCell* slot = IconCell::Build(deck, "RelicSlot" + std::to_string(num), 120);
        // The slots sit at 60, 210 and 360. At 120 wide the first begins at 0, clear of the title
        // and deck buttons, which end at -140 and -150.
        ViewBuilder(slot->gameObject()).At(60.0f + 150.0f * static_cast<float>(i), 0);
        slot->button->AddListener([this, num] { ButtonPlacedRelicSelect(num); });
        relicPlaceObjs[i] = slot;
    }
}

}  // namespace ravenmark
