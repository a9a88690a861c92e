/*
 * Runs the item tab: it turns the player's stacks into pairs, lays them out in the grid and shows
 * the chosen pair beside the storage upgrade and the lots. LateStart adds the lot buttons, makes
 * the pairs and selects the first; later changes to the list go through SortAndLayOut, which keeps
 * the grid's count equal to the list's size. The grid numbers its cells from 1, so cell k shows
 * entry k - 1. A stack that is used up only empties its pair, and the pair itself leaves when the
 * tab is next activated.
 */
#include "screens/items/ItemInfoView.h"

#include <algorithm>

#include "battle/behaviours/BaseItem.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "platform/Engine.h"
#include "player/ItemLot.h"
#include "player/ItemStorageUpgrade.h"
#include "screens/common/GradeLine.h"
#include "screens/common/LotPrice.h"
#include "screens/common/RefusalPopup.h"
#include "screens/common/ScreenParts.h"
#include "screens/items/ItemContentItemChild.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/widgets/Card.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;

// A pair of the stack and its own copy of the definition; the copy's behaviour reaches the
// stack. Null (and a debug line) for a stack whose definition is missing.
std::shared_ptr<ItemCombineData> MakePair(UserInventoryDatabase::UserItemData& stack) {
    const ItemData* definition = ItemDatabaseResoucesLoad::Inst().FindItemData(stack.idx);
    if (!definition) {
        Engine::Current().log().Write("item " + std::to_string(stack.idx) + " has no definition");
        return nullptr;
    }
    auto pair = std::make_shared<ItemCombineData>();
    // The pair keeps the stack's address, not a copy, so counts drawn later are current. It holds
    // only while the inventory keeps that stack at the same address.
    pair->userData = &stack;
    pair->gameData = std::make_shared<ItemData>(*definition);
    if (definition->itemData) {
        // Each pair needs a behaviour object of its own, because OnItemUsedUp finds the pair by
        // the behaviour's address.
        pair->gameData->itemData = definition->itemData->DeepCopy();
        // Only the stack: the pair owns the behaviour, which must not own the pair back.
        if (auto* item = dynamic_cast<BaseItem*>(pair->gameData->itemData.get()))
            item->itemCombineData.userData = &stack;
    }
    return pair;
}

}  // namespace

// Two parts start out unfinished: the upgrade button has an empty label until RefreshCountUpgrade
// writes it, and the lot row stays empty until LateStart fills it.
void ItemInfoView::BuildView(ViewBuilder& self) {
    ViewBuilder root = self.Child("RootView").Stretch();
    grid = IconGrid::Build(root, "ItemList", {-440, 0}, {1000, 800}, kEntriesPerRow, 170);
    grid->refreshCell = [this](IconCell& cell, int k) {
        ItemCombineData& pair = *itemCombineDatas[k - 1];
        ItemContentItemChild::Refresh(cell, pair, &pair == curSelectCombineData);
        // Drawing a cell is also what records where the selection is shown, so the pointer follows
        // the selected pair when sorting moves it to another cell.
        if (&pair == curSelectCombineData) curSelectContentItem = &cell;
    };
    grid->onCellClick = [this](int k) { ButtonClick(k); };

    Card info = BuildCard(root, "InfoCard", 520, 215, 800, 380, "ui_item_info");
    ViewBuilder card(info.object);
    infoIcon = IconCell::Build(card, "InfoIcon", 190);
    ViewBuilder(infoIcon->gameObject()).At(-270, -10);
    infoIcon->button->interactable = false;
    nameText = AddTextLine(card, "NameText", 110, 60, 520, style::kTitleFontSize);
    gradeText = AddTextLine(card, "GradeText", 110, 0, 520, style::kBodyFontSize);
    infoText = card.Child("InfoText").Size(520, 130).At(110, -110).AddText("", 28, TextAnchor::UpperLeft);
    infoText->color = style::kBodyColor;

    Card storage = BuildCard(root, "StorageCard", 520, -95, 800, 240, "ui_item_storage");
    ViewBuilder box(storage.object);
    curCountText =
        AddTextLine(box, "CurCountText", -260, 15, 200, style::kTitleFontSize, TextAnchor::MiddleCenter);
    box.Child("Arrow").Size(80, 56).At(-140, 15).AddText("→", style::kTitleFontSize);
    nextCountText =
        AddTextLine(box, "NextCountText", -20, 15, 200, style::kTitleFontSize, TextAnchor::MiddleCenter);
    costText = AddTextLine(box, "CostText", -160, -40, 440, style::kBodyFontSize, TextAnchor::MiddleCenter);
    upgradeButtonText =
        AddPrimaryButton(
            box.Child("ButtonCountUpgrade").Size(260, 100).At(250, -5), [this] { ButtonCountUpgrade(); }, "")
            .label;
    storedCountText = AddTextLine(box, "StoredCountText", 0, -92, 740, 28, TextAnchor::MiddleCenter);

    ViewBuilder lots = root.Child("LotButtons").Size(800, 170).At(520, -307);
    lots.AddImage(style::kPanelSprite, style::kCardColor);
    lotButtonRow = lots.object();
}

void ItemInfoView::BuildLotButtons() {
    // One block per lot across the bottom right: its name over a button per count the lot settings
    // give, each with its price.
    ViewBuilder row(lotButtonRow);
    const std::vector<const LotData*> lots = LotDatabaseStaticJson::Inst().LotsOf(GameDataType::Item);
    // Three lots get 780 / 3 = 260 each; without lots the division is skipped.
    const float blockWidth = lots.empty() ? 0.0f : 780.0f / static_cast<float>(lots.size());
    for (size_t b = 0; b < lots.size(); ++b) {
        const LotData& lot = *lots[b];
        const std::string lotName = lot.lotName;
        // The added half block turns a left edge into a centre: with three lots the centres are
        // -260, 0 and 260.
        ViewBuilder block = row.Child("Lot" + lotName)
                                .Size(blockWidth, 160)
                                .At(-390.0f + blockWidth * (static_cast<float>(b) + 0.5f), 0);
        block.Child("Title").Size(blockWidth - 20, 44).At(0, 50).AddText(lot.displayName, 28)->color =
            style::kTitleColor;
        // A lot without counts gets no buttons, and the minimum of 1 keeps its width from dividing
        // by zero.
        const float width =
            (blockWidth - 10) / static_cast<float>(std::max<size_t>(1, lot.buttonCounts.size()));
        for (size_t i = 0; i < lot.buttonCounts.size(); ++i) {
            const int count = lot.buttonCounts[i];
            // In a 260 wide block with two counts, width is 125 and the buttons stand at -62.5 and
            // 62.5 from the block's centre.
            const float x = -(blockWidth - 10) / 2 + width * (static_cast<float>(i) + 0.5f);
            ViewBuilder at =
                block.Child("Button" + lotName + std::to_string(count)).Size(width - 12, 95).At(x, -25);
            // The name and the count are captured by value, because a press comes long after this
            // loop has ended.
            LabeledButton button = AddSecondaryButton(
                at, [this, lotName, count] { BuyLot(lotName.c_str(), count); }, "x" + std::to_string(count));
            // The label moves to the upper half of the button, which leaves the lower half for the
            // price.
            ViewBuilder(button.label->gameObject()).Size(width - 20, 44).At(0, 22);
            AddLotPrice(at, lot, count, width - 30, -22, 24);
        }
    }
}

// The order matters: RefreshCombineData drops the selection, so the first pair is chosen after it,
// and the view is drawn last with that choice in place.
void ItemInfoView::LateStart() {
    // The check keeps a repeated LateStart from adding the same buttons twice.
    if (lotButtonRow->childCount() == 0) BuildLotButtons();
    RefreshCombineData();
    curSelectCombineData = itemCombineDatas.empty() ? nullptr : itemCombineDatas.front().get();
    RefreshItemView();
}

// Emptied pairs are removed before the redraw, so the grid shows no x0 cells. If the selected pair
// was one of them, the selection goes with it.
void ItemInfoView::ActiveAction() {
    ToggleViewBase::ActiveAction();
    PruneUsedUp();
    RefreshItemView();
}

// Rebuilds the list from the inventory. Both selection pointers are reset along with it, since the
// old pairs may be destroyed by the clear; a caller that wants a selection sets it afterwards.
void ItemInfoView::RefreshCombineData() {
    itemCombineDatas.clear();
    curSelectCombineData = nullptr;
    curSelectContentItem = nullptr;
    // A stack without a definition gives no pair, so the list can be shorter than the inventory.
    for (auto& stack : UserInventoryDatabase::Inst().items)
        if (auto pair = MakePair(stack)) itemCombineDatas.push_back(std::move(pair));
    SortAndLayOut();
    Changed();
}

void ItemInfoView::SortAndLayOut() {
    std::stable_sort(itemCombineDatas.begin(), itemCombineDatas.end(),
                     [](const auto& a, const auto& b) { return SortItemCombineList(*a, *b); });
    // The grid is null until BuildView has run; the list can still be sorted before that.
    if (grid) grid->SetCount(static_cast<int>(itemCombineDatas.size()));
}

// Grades compare by their enum value, the larger first. With equal grades idx 3 comes before idx
// 7, and two equal pairs give false both ways, as the sort requires.
bool ItemInfoView::SortItemCombineList(const ItemCombineData& a, const ItemCombineData& b) {
    if (a.gameData->gradeType != b.gameData->gradeType)
        return ToInt(a.gameData->gradeType) > ToInt(b.gameData->gradeType);
    return a.gameData->idx < b.gameData->idx;
}

// Does nothing when the item already has a pair with a stack, since that pair reads the count
// through its pointer. An emptied pair does not count, so an item gained again gets a new pair
// beside the old one until the next prune.
void ItemInfoView::AddCombineData(UserInventoryDatabase::UserItemData& userItemData) {
    if (FindItemCombineData(userItemData.idx)) return;
    if (auto pair = MakePair(userItemData)) itemCombineDatas.push_back(std::move(pair));
    SortAndLayOut();
    Changed();
}

// The selection is dropped before the erase, which may destroy the pair. Afterwards the caller's
// pointer must not be used unless something else still owns the pair.
void ItemInfoView::RemoveCombineData(ItemCombineData* itemCombineData) {
    if (curSelectCombineData == itemCombineData) {
        curSelectCombineData = nullptr;
        curSelectContentItem = nullptr;
    }
    std::erase_if(itemCombineDatas, [&](const auto& pair) { return pair.get() == itemCombineData; });
    SortAndLayOut();
    Changed();
}

// Skips emptied pairs, so null means that no pair with a stack has this idx.
ItemCombineData* ItemInfoView::FindItemCombineData(int idx) {
    for (const auto& pair : itemCombineDatas)
        if (pair->userData && pair->userData->idx == idx) return pair.get();
    return nullptr;
}

// The pointers are borrowed: they last until the pairs are removed or rebuilt, and
// onCombineDatasChanged is the signal to ask again.
std::vector<ItemCombineData*> ItemInfoView::HeldCombineDatas() const {
    std::vector<ItemCombineData*> held;
    for (const auto& pair : itemCombineDatas)
        if (pair->userData) held.push_back(pair.get());
    return held;
}

// Matches the behaviour by address, not by idx, so only the pair that owns this very object is
// emptied. Nothing is erased here, which keeps the object alive while it may still be running.
void ItemInfoView::OnItemUsedUp(const BaseItem& item) {
    for (const auto& pair : itemCombineDatas)
        if (pair->gameData->itemData.get() == &item) pair->userData = nullptr;
    Changed();
}

// Collects first and removes afterwards, because RemoveCombineData erases from the list that the
// first loop walks.
void ItemInfoView::PruneUsedUp() {
    std::vector<ItemCombineData*> gone;
    for (const auto& pair : itemCombineDatas)
        if (!pair->userData) gone.push_back(pair.get());
    for (ItemCombineData* pair : gone)
        RemoveCombineData(pair);
}

void ItemInfoView::Changed() {
    if (onCombineDatasChanged) onCombineDatasChanged();
}

// Redraws the whole tab from the current list and selection. Before BuildView there is no grid and
// none of the other widgets either, so it returns at once.
void ItemInfoView::RefreshItemView() {
    if (!grid) return;
    curSelectContentItem = nullptr;
    grid->SetCount(static_cast<int>(itemCombineDatas.size()));
    RefreshItemInfo(curSelectCombineData);
    RefreshCountUpgrade();
}

// The entry number counts from 1, and numbers outside the list are ignored. RefreshItemInfo has to
// come before the grid is drawn, because the cells compare themselves with the new selection to
// decide who shows the mark.
void ItemInfoView::ButtonClick(int entryNum) {
    if (entryNum < 1 || entryNum > static_cast<int>(itemCombineDatas.size())) return;
    IconCell* previous = curSelectContentItem;
    RefreshItemInfo(itemCombineDatas[entryNum - 1].get());
    // An earlier mark needs the whole grid redrawn to go away; without one, drawing the clicked
    // cell is enough.
    if (previous) grid->Refresh();
    grid->RefreshCell(entryNum);
}

void ItemInfoView::RefreshItemInfo(ItemCombineData* data) {
    // A pair emptied by use counts as no selection, so the lines below can rely on a stack being
    // there.
    curSelectCombineData = data && data->userData ? data : nullptr;
    const ColorSystem* colors = ColorSystem::Inst();
    // With nothing selected, grade B only supplies a colour for the empty icon's frame.
    const GradeType grade = curSelectCombineData ? curSelectCombineData->gameData->gradeType : GradeType::B;
    const Color gradeColor = colors ? colors->GetGradeColor(grade) : style::kSecondaryColor;
    gradeText->color = gradeColor;
    if (!curSelectCombineData) {
        infoIcon->Clear(gradeColor);
        nameText->text.clear();
        gradeText->text.clear();
        infoText->text = Localize("보유중인 아이템이 없습니다.");
        return;
    }
    ItemContentItemChild::Refresh(*infoIcon, *curSelectCombineData, false);
    nameText->text = LocalizedName(*curSelectCombineData->gameData);
    gradeText->text = GradeLine(grade);
    const auto& behaviour = curSelectCombineData->gameData->itemData;
    // An item without a behaviour shows its name and grade but no description.
    infoText->text = behaviour ? LocalizedDescription(*curSelectCombineData->gameData) : std::string();
}

void ItemInfoView::RefreshCountUpgrade() {
    const UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const int level = inventory.itemMaxCountLevel;
    curCountText->text = "x" + std::to_string(inventory.GetItemStorageLimit());
    // Below the top level the next limit is worked out for level + 1: at level 2 it is the limit
    // of level 3. At the top there is no next step, so no limit or cost is asked for.
    if (level < ItemDatabaseResoucesLoad::Max_ItemCount_Upgrade) {
        nextCountText->text =
            "x" + std::to_string(ItemDatabaseResoucesLoad::CalculateMaxItemCount(level + 1));
        costText->text = "-" + std::to_string(ItemStorageUpgradeCost());
        upgradeButtonText->text = Localize("강화하기");
    } else {
        nextCountText->text = "-";
        costText->text = "-";
        upgradeButtonText->text = "Max";
    }
    storedCountText->text = FormatText(Localize("보유 아이템 개수 : {0}/{1}"),
                                       inventory.GetStoredItemTotalCount(), inventory.GetItemStorageLimit());
}

// A refusal ends the press with nothing redrawn. Otherwise the currency bar is refreshed through
// its callback, which may be unset, and then the limits and the details.
void ItemInfoView::ButtonCountUpgrade() {
    if (ShowRefusal(UpgradeItemStorage())) return;
    if (refreshAllMoneys) refreshAllMoneys();
    RefreshCountUpgrade();
    RefreshItemInfo(curSelectCombineData);
}

void ItemInfoView::ButtonBuyItemLotByNormal(int count) {
    BuyLot("NormalItemLot", count);
}

void ItemInfoView::ButtonBuyItemLotByRare(int count) {
    BuyLot("RareItemLot", count);
}

// Every purchase on this tab ends here, from the lot buttons as well as the two named methods. A
// name the lot table does not know does nothing.
void ItemInfoView::BuyLot(const char* lotName, int count) {
    const LotData* lot = LotDatabaseStaticJson::Inst().FindLot(lotName);
    if (!lot) return;
    LotResult result = BuyItemLot(*lot, count, Engine::Current().random());
    // Not showing a refusal is not yet a purchase, so done() is checked too before anything is
    // refreshed.
    if (ShowRefusal(result.action) || !result.action.done()) return;
    if (refreshAllMoneys) refreshAllMoneys();
    if (openLotResult) openLotResult(result.records, GameDataType::Item);
    // The first items held: the details show one of them, not the line that says none is held.
    if (!curSelectCombineData && !itemCombineDatas.empty())
        curSelectCombineData = itemCombineDatas.front().get();
    // No pairs are made here: those of newly gained stacks must be in the list by now, through
    // AddCombineData or a rebuild.
    RefreshItemView();
}

// Each widget pointer the class stores is listed here, and a new one must be added. The pairs and
// the selected pair are not scene objects and stay out.
void ItemInfoView::RemapReferences(const ObjectRemap& remap) {
    ToggleViewBase::RemapReferences(remap);
    remap.Apply(curSelectContentItem);
    remap.Apply(lotButtonRow);
    remap.Apply(grid);
    remap.Apply(infoIcon);
    // The list holds the addresses of the members, so Apply changes the members and not copies of
    // them.
    for (Text** text : {&nameText, &gradeText, &infoText, &curCountText, &nextCountText, &costText,
                        &upgradeButtonText, &storedCountText})
        remap.Apply(*text);
}

}  // namespace ravenmark
