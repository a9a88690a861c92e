/*
 * Shows the held relics in a grid, the chosen one's details, three decks of three slots and the
 * lot buttons. relicCombineDatas is the list behind the grid and curSelectCombineData the choice
 * that the details, the decks and the unplace button all read. BuildView makes the widgets, and
 * LateStart then adds the lot buttons, sorts the list and selects its first relic. A click on the
 * grid changes the choice; placing, unplacing and buying go through the player functions and, once
 * done, redraw the whole view with RefreshRelicView.
 */
#include "screens/relics/RelicInfoView.h"

#include <algorithm>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/GameData.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "platform/Engine.h"
#include "player/RelicLot.h"
#include "player/RelicOrder.h"
#include "player/RelicPlacement.h"
#include "player/UserInfoDatabase.h"
#include "screens/common/LotPrice.h"
#include "screens/common/ModifierText.h"
#include "screens/common/RefusalPopup.h"
#include "screens/common/ScreenParts.h"
#include "screens/relics/RelicContentItemChild.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/widgets/Card.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;

}  // namespace

void RelicInfoView::BuildView(ViewBuilder& self) {
    ViewBuilder root = self.Child("RootView").Stretch();
    grid = IconGrid::Build(root, "RelicList", {-640, 0}, {600, 800}, kEntriesPerRow - 1, 130);
    // Cells count from 1 and the list from 0, so cell 1 draws relicCombineDatas[0]. The chosen
    // entry is recognised by its userData pointer, not by its position, so sorting does not move
    // the choice to another relic.
    grid->refreshCell = [this](IconCell& cell, int k) {
        const RelicCombineData& entry = relicCombineDatas[k - 1];
        const bool selected = entry.userData == curSelectCombineData.userData;
        if (selected) curSelectContentItem = &cell;
        RelicContentItemChild::Refresh(cell, entry, selected);
    };
    grid->onCellClick = [this](int k) { ButtonClick(k); };

    Card info = BuildCard(root, "InfoCard", 90, 215, 680, 370, "Relic");
    ViewBuilder card(info.object);
    infoIcon = IconCell::Build(card, "InfoIcon", 150);
    ViewBuilder(infoIcon->gameObject()).At(-240, 20);
    infoIcon->button->interactable = false;
    nameText = AddTextLine(card, "NameText", 90, 90, 440, 36);
    for (int row = 0; row < kStatTextCount; ++row) {
        // Rows go down from 30 in steps of 46: row 0 stands at 30, row 1 at -16.
        const float y = 30.0f - 46.0f * static_cast<float>(row);
        statTexts[row] = AddTextLine(card, "StatText" + std::to_string(row + 1), -20, y, 160, 30);
        statNameTexts[row] = AddTextLine(card, "StatName" + std::to_string(row + 1), 180, y, 240, 30);
    }

    Card decks = BuildCard(root, "DeckCard", 90, -200, 680, 380, "ui_relic_deck");
    ViewBuilder deck(decks.object);
    for (int num = 1; num <= 3; ++num) {
        ViewBuilder at =
            deck.Child("ButtonRelicDeck" + std::to_string(num)).Size(120, 56).At(5 + 125.0f * (num - 1), 150);
        // num is captured by value, so each button keeps its own deck number after the loop has
        // moved on.
        deckButtons.push_back(AddSecondaryButton(
            at, [this, num] { ButtonRelicDeckSelect(num); }, "ui_relic_deck_" + std::to_string(num)));
        deckButtons.back().label->fontSize = 22;  // clear of the card's title in every language
        slots[num - 1] = IconCell::Build(deck, "RelicSlot" + std::to_string(num), 130);
        ViewBuilder(slots[num - 1]->gameObject()).At(-200 + 200.0f * (num - 1), 10);
        slots[num - 1]->button->AddListener([this, num] { ButtonPlacedRelicSelect(num); });
    }
    unplaceButton = AddSecondaryButton(
        deck.Child("ButtonUnplace").Size(280, 80).At(0, -130), [this] { ButtonUnplace(); },
        "ui_relic_unplace");

    ViewBuilder right = root.Child("LotPanel").Size(470, 800).At(700, 0);
    right.AddImage(style::kPanelSprite, style::kPanelColor);
    right.Child("Title").Size(430, 60).At(0, 350).AddText("lot_relic", style::kTitleFontSize)->color =
        style::kTitleColor;
    lotButtonRoot = right.Child("Lots").Size(470, 600).At(0, 0).object();
    remainingText = AddTextLine(right, "RemainingText", 0, -350, 430, 28, TextAnchor::MiddleCenter);
}

// Stacks the lots downwards, each taking 90 plus 110 per button. A lot with two buttons starting
// at y = 220 has its counter at 280 and its buttons at 160 and 50; the next lot then starts at
// -90.
void RelicInfoView::BuildLotButtons() {
    ViewBuilder lots(lotButtonRoot);
    float y = 220.0f;
    for (const LotData* lot : LotDatabaseStaticJson::Inst().LotsOf(GameDataType::Relic)) {
        const bool byScroll = !lot->scrollPrices.empty();
        Text* counter =
            AddTextLine(lots, "Counter" + lot->lotName, 0, y + 60, 430, 26, TextAnchor::MiddleCenter);
        // Only the counters of lots with scroll prices are kept, because RefreshCounters writes
        // the held scrolls into every text of this list.
        if (byScroll) scrollCountTexts.push_back(counter);
        for (size_t i = 0; i < lot->buttonCounts.size(); ++i) {
            const int count = lot->buttonCounts[i];
            // The handler keeps a copy of the name, and BuyLot looks the lot up again at each
            // press.
            const std::string lotName = lot->lotName;
            ViewBuilder at = lots.Child("Button" + lotName + std::to_string(count))
                                 .Size(420, 100)
                                 .At(0, y - 60.0f - 110.0f * static_cast<float>(i));
            LabeledButton button = AddSecondaryButton(
                at, [this, lotName, count] { BuyLot(lotName, count); }, "x" + std::to_string(count));
            // The count label moves up to y = 20 to leave room for the price line at -24.
            ViewBuilder(button.label->gameObject()).Size(400, 46).At(0, 20);
            AddLotPrice(at, *lot, count, 380, -24, 26);
        }
        y -= 90.0f + 110.0f * static_cast<float>(lot->buttonCounts.size());
    }
}

void RelicInfoView::LateStart() {
    // Lot buttons are added only while their root has no children, so running this again does not
    // build a second set.
    if (lotButtonRoot->childCount() == 0) BuildLotButtons();
    relicCombineDatas = BuildRelicCombineDatas();
    SortAndLayOut();
    // Chosen after the sort, so it is the first relic in display order. RefreshRelicView then lays
    // the grid out again with the choice known.
    curSelectCombineData = relicCombineDatas.empty() ? RelicCombineData{} : relicCombineDatas.front();
    RefreshRelicView();
}

void RelicInfoView::ActiveAction() {
    ToggleViewBase::ActiveAction();
    RefreshRelicView();
}

void RelicInfoView::SortAndLayOut() {
    SortRelicCombineDatas(relicCombineDatas);
    // After a sort a cell may stand for another relic, so the remembered cell is dropped;
    // refreshCell sets it again when it draws the chosen entry.
    curSelectContentItem = nullptr;
    grid->SetCount(static_cast<int>(relicCombineDatas.size()));
}

void RelicInfoView::RefreshRelicView() {
    SortAndLayOut();
    // Passes the current choice back in, so its details are redrawn with the present count.
    RefreshRelicInfo(HasSelection() ? &curSelectCombineData : nullptr);
    RefreshDeck();
    RefreshCounters();
}

// The entry keeps a pointer to userRelicData, which must stay in place as long as the entry is
// listed. An idx already listed, or one without relic data, adds nothing. The new entry goes to
// the end and takes its sorted place at the next SortAndLayOut.
void RelicInfoView::AddCombineData(UserInventoryDatabase::UserRelicData& userRelicData) {
    if (FindRelicCombineData(userRelicData.idx)) return;
    if (const RelicData* data = ItemDatabaseResoucesLoad::Inst().FindRelicsData(userRelicData.idx))
        relicCombineDatas.push_back({&userRelicData, data});
}

void RelicInfoView::RemoveCombineData(const RelicCombineData& relicCombineData) {
    if (curSelectCombineData.userData == relicCombineData.userData) curSelectCombineData = {};
    std::erase_if(relicCombineDatas,
                  [&](const RelicCombineData& entry) { return entry.userData == relicCombineData.userData; });
}

// The result points into relicCombineDatas: use it before the list is sorted, extended or
// shortened. Null means that no listed relic has this idx.
const RelicCombineData* RelicInfoView::FindRelicCombineData(int idx) const {
    for (const RelicCombineData& entry : relicCombineDatas)
        if (entry.userData->idx == idx) return &entry;
    return nullptr;
}

void RelicInfoView::ButtonClick(int entryNum) {
    if (entryNum < 1 || entryNum > static_cast<int>(relicCombineDatas.size())) return;
    const RelicCombineData entry = relicCombineDatas[entryNum - 1];
    RefreshRelicInfo(&entry);
    // The grid is redrawn to move the selection mark, and the deck card because the unplace
    // label's colour depends on the chosen relic.
    grid->Refresh();
    RefreshDeck();
}

void RelicInfoView::RefreshRelicInfo(const RelicCombineData* data) {
    // data may point to curSelectCombineData itself, as it does from RefreshRelicView; the
    // assignment then changes nothing. Null clears the choice.
    curSelectCombineData = data ? *data : RelicCombineData{};
    // Every row is emptied first, since a relic with fewer stats than the one before would
    // otherwise leave old lines standing.
    for (int row = 0; row < kStatTextCount; ++row) {
        statTexts[row]->text.clear();
        statNameTexts[row]->text.clear();
    }
    const ColorSystem* colors = ColorSystem::Inst();
    if (!data) {
        infoIcon->Clear(colors ? colors->relicColor : style::kSecondaryColor);
        nameText->text = Localize("보유한 유물이 없습니다.");
        return;
    }
    RelicContentItemChild::Refresh(*infoIcon, *data, false);
    const int copies = data->userData->count;
    nameText->text =
        LocalizedName(*data->gameData) + " <color=#FF8800>+" + std::to_string(copies) + "</color>";
    // The number of copies goes into the stats as well as the name, so a change of count needs the
    // details redrawn.
    const auto stats =
        CharacterDatabaseStaticJson::DeepCopyRelicStatAndUpgrade(data->gameData->statModifyers, copies);
    // Stops at the shorter of the two: stats beyond the last text row are not shown.
    for (size_t row = 0; row < stats.size() && row < statTexts.size(); ++row) {
        statTexts[row]->text = ModifierValueText(*stats[row]);
        statTexts[row]->color = ModifierValueColor(*stats[row]);
        statNameTexts[row]->text = ModifierStatName(*stats[row]);
    }
}

void RelicInfoView::RefreshDeck() {
    for (size_t k = 0; k < deckButtons.size(); ++k)
        SetTabLook(deckButtons[k], static_cast<int>(k) + 1 == curSelectDeckNum);
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    // Deck numbers are 1 to 3 on the buttons and 0 to 2 in the inventory, so button 2 reads deck
    // 1.
    const int deck = curSelectDeckNum - 1;
    const ColorSystem* colors = ColorSystem::Inst();
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        IconCell& cell = *slots[slot];
        const int idx = inventory.placedRelicDecks.at(deck).at(slot);
        // -1 marks an empty slot. An idx that is not in the list is drawn as empty too.
        const RelicCombineData* entry = idx == -1 ? nullptr : FindRelicCombineData(idx);
        if (entry) {
            RelicContentItemChild::Refresh(cell, *entry, false);
            // Refresh shows the mark for a relic placed in any deck. Inside a deck slot it would
            // say nothing new, so it is hidden afterwards.
            cell.placedMark->SetActive(false);
        } else {
            cell.Clear(colors ? colors->buttonGrayBackEnable : style::kSecondaryColor);
            cell.emptyMark->SetActive(true);
        }
    }
    // HasSelection comes first because userData is read right after it. The result only colours
    // the label; ButtonUnplace makes its own check when pressed.
    const bool applies =
        HasSelection() && inventory.IsPlacedRelicByDeck(deck, curSelectCombineData.userData->idx);
    if (colors) unplaceButton.label->color = applies ? colors->textGrayEnable : colors->textGrayDisable;
}

void RelicInfoView::RefreshCounters() {
    const int64_t scrolls = UserInfoDatabase::Inst().GetScrollPoint(LootScrollType::RelicsScroll);
    for (Text* text : scrollCountTexts)
        text->text = FormatText(Localize("(보유 개수 : {0})"), scrolls);
    remainingText->text = FormatText(Localize("미획득 유물 개수 : {0}"), GetRemainingRelicCount());
}

void RelicInfoView::ButtonRelicDeckSelect(int num) {
    if (num == curSelectDeckNum || num < 1 || num > 3) return;
    curSelectDeckNum = num;
    // Changing the deck shown places nothing, so the grid and the details can stay as they are.
    RefreshDeck();
}

void RelicInfoView::ButtonPlacedRelicSelect(int num) {
    if (!HasSelection()) return;
    if (!PlaceRelic(curSelectDeckNum - 1, num - 1, curSelectCombineData.userData->idx).done()) return;
    // The grid's placed marks may have changed along with the slot, so the whole view is redrawn
    // and not just the deck card.
    RefreshRelicView();
}

void RelicInfoView::ButtonUnplace() {
    if (!HasSelection()) return;
    const int deck = curSelectDeckNum - 1;
    // Looks only in the deck shown: a relic that stands in another deck gives -1 here and stays
    // where it is.
    const int slot = UserInventoryDatabase::Inst().GetPlaceSlotNum(deck, curSelectCombineData.userData->idx);
    if (slot == -1) return;
    UnplaceRelic(deck, slot);
    RefreshRelicView();
}

void RelicInfoView::ButtonBuyRelicLotByStone(int count) {
    BuyLot("RelicLotByStone", count);
}

void RelicInfoView::ButtonBuyRelicLotByScroll(int count) {
    BuyLot("RelicLotByScroll", count);
}

// An unknown lot name does nothing. The callbacks for the money display and the result pop-up are
// optional and are called only when set.
void RelicInfoView::BuyLot(const std::string& lotName, int count) {
    const LotData* lot = LotDatabaseStaticJson::Inst().FindLot(lotName);
    if (!lot) return;
    LotResult result = BuyRelicLot(*lot, count, Engine::Current().random());
    // Leaves on a refusal already shown and on any other result that is not done, before the
    // money, the result pop-up or the list is touched.
    if (ShowRefusal(result.action) || !result.action.done()) return;
    if (refreshAllMoneys) refreshAllMoneys();
    if (openLotResult) openLotResult(result.records, GameDataType::Relic);
    // The first relic held: the details show it, not the line that says none is held.
    if (!HasSelection() && !relicCombineDatas.empty()) curSelectCombineData = relicCombineDatas.front();
    RefreshRelicView();
}

// Each widget pointer kept by this view is passed by reference, so a replacement is written back
// in place; a new widget field needs a line here. The relic entries are left out because they
// point to data, not to scene objects.
void RelicInfoView::RemapReferences(const ObjectRemap& remap) {
    ToggleViewBase::RemapReferences(remap);
    remap.Apply(curSelectContentItem);
    remap.Apply(grid);
    remap.Apply(infoIcon);
    remap.Apply(nameText);
    for (auto* texts : {&statTexts, &statNameTexts})
        for (Text*& text : *texts)
            remap.Apply(text);
    for (LabeledButton& button : deckButtons)
        remap.Apply(button.button), remap.Apply(button.face), remap.Apply(button.label);
    for (IconCell*& slot : slots)
        remap.Apply(slot);
    remap.Apply(unplaceButton.button), remap.Apply(unplaceButton.face), remap.Apply(unplaceButton.label);
    remap.Apply(lotButtonRoot);
    for (Text*& text : scrollCountTexts)
        remap.Apply(text);
    remap.Apply(remainingText);
}

}  // namespace ravenmark
