/*
 * Shows one category of definitions at a time in a grid, with category buttons at its left and
 * filter buttons above. A press on either stores the choice, returns the scroll to the top and
 * calls RefreshView, which recolours the buttons and rebuilds shownIdxs_. The grid then draws by
 * entry number, and EntryCount and EntryOf translate that number through shownIdxs_. The category
 * number, cast by CurMissionType, selects the table, the loot record type and the reward, so those
 * switches must agree. Collecting goes through OnClickReward, which reports a refusal or shows
 * what was paid.
 */
#include "screens/book/BookView.h"

#include <algorithm>

#include "data/scenes/BookViewSettings.h"
#include "data/scenes/SceneSettings.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "foundation/presentation/ColorSystem.h"
#include "platform/Engine.h"
#include "player/BookReward.h"
#include "screens/book/BookInfoContentItemChild.h"
#include "ui/popups/SimpleMoneyRewardPopupView.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;
constexpr float kCellSize = 150.0f;
constexpr float kCellSpacing = 70.0f;  // room under each cell for its reward button

// Without a ColorSystem the button keeps the colours it already has.
void SetChosenLook(const LabeledButton& button, bool chosen) {
    const ColorSystem* colors = ColorSystem::Inst();
    if (!colors) return;
    button.face->color = chosen ? colors->buttonGrayBackEnable : colors->buttonGrayBackDisable;
    button.label->color = chosen ? Color::White() : colors->textGrayDisable;
}

// The definitions' idxs in the table's list order after `compare` (negative: a first). The
// tables are sorted as copies: the screens' pairs point into the tables' own lists.
template <typename Record>
std::vector<int32_t> SortedIdxs(const std::vector<Record>& table,
                                int (*compare)(const Record&, const Record&)) {
    std::vector<const Record*> sorted;
    for (const Record& record : table)
        sorted.push_back(&record);
    // The stable sort keeps definitions that compare equal in table order, so an entry number
    // means the same definition after each refresh.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Record* a, const Record* b) { return compare(*a, *b) < 0; });
    std::vector<int32_t> idxs;
    for (const Record* record : sorted)
        idxs.push_back(record->idx);
    return idxs;
}

// Loot must derive from DropLootData, because the new record is handed back as a shared pointer to
// that base.
template <typename Loot>
std::shared_ptr<const DropLootData> LootOf(int32_t idx) {
    auto loot = std::make_shared<Loot>();
    loot->idx = idx;
    loot->count = 0;  // a definition, not an amount: the cell shows no count
    return loot;
}

}  // namespace

void BookView::BuildView(ViewBuilder& self) {
    const auto settings = LoadSceneSettings<BookViewSettings>(Engine::Current().resources());
    // A tab view: it fills the home screen's band between the bars.
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();

    for (int k = 1; k <= BookViewSettings::kCategoryCount; ++k) {
        // A settings list shorter than kCategoryCount gives the remaining buttons an empty key
        // instead of reading past its end. With three keys, button 4 is still built and still
        // selects category 4.
        const std::string key =
            k <= static_cast<int>(settings.categoryLabelKeys.size()) ? settings.categoryLabelKeys[k - 1] : "";
        // k is captured by value, so each listener keeps its own number after the loop moves on.
        // The buttons run downwards: button 1 at y 300, button 2 at 165.
        categoryButtons.push_back(AddSecondaryButton(
            root.Child("ButtonCategory" + std::to_string(k)).Size(250, 110).At(-810, 300 - 135 * (k - 1)),
            [this, k] { ButtonCategorySelect(k); }, key));
    }
    // The smaller of the two limits keeps the key lookup inside the list and the row no longer
    // than kMaxFilterCount.
    const int filters =
        std::min(static_cast<int>(settings.filterLabelKeys.size()), BookViewSettings::kMaxFilterCount);
    for (int k = 1; k <= filters; ++k) {
        filterButtons.push_back(AddSecondaryButton(
            root.Child("ButtonSort" + std::to_string(k)).Size(130, 64).At(-560 + 150 * (k - 1), 375),
            [this, k] { ButtonSortSelect(k); }, settings.filterLabelKeys[k - 1]));
        filterButtons.back().label->fontSize = 26;
    }

    ViewBuilder panel = root.Child("ListPanel").Size(1580, 700).At(150, -30);
    panel.AddImage(style::kPanelSprite, style::kPanelColor);
    grid = IconGrid::Build(panel, "BookList", {0, 0}, {1560, 680}, settings.entriesPerRow, kCellSize);
    grid->spacing = kCellSpacing;
    grid->refreshCell = [](IconCell& cell, int k) {
        // The component is attached on the first draw of a cell and found again on later ones, so
        // a redraw does not stack a second reward button under it.
        auto* item = cell.gameObject()->GetComponent<BookInfoContentItemChild>();
        if (!item) item = BookInfoContentItemChild::AttachTo(cell);
        item->Refresh(k);
    };
}

void BookView::ActiveAction() {
    // The contents are refreshed before the root is shown, so the tab does not appear with an
    // earlier state.
    RefreshView();
    rootView->SetActive(true);
}

void BookView::RefreshView() {
    RefreshButtons();
    RefreshScrollView();
}

void BookView::RefreshButtons() {
    for (int k = 1; k <= static_cast<int>(categoryButtons.size()); ++k)
        SetChosenLook(categoryButtons[k - 1], k == curSelectCategoryNum);
    // The element filters belong to the characters alone; "all" stays, as every other list is whole.
    for (int k = 1; k <= static_cast<int>(filterButtons.size()); ++k) {
        // With category 2 chosen, filter button 1 stays active and buttons 2 and up are hidden;
        // category 1 brings them back.
        filterButtons[k - 1].button->gameObject()->SetActive(k == 1 || curSelectCategoryNum == 1);
        SetChosenLook(filterButtons[k - 1], k == curSelectSortNum);
    }
}

void BookView::ButtonCategorySelect(int num) {
    if (num < 1 || num > BookViewSettings::kCategoryCount) return;
    curSelectCategoryNum = num;
    // The other filter buttons are hidden outside the characters, so the choice returns to 1 and
    // the highlight stays on a visible button. Coming back to the characters therefore starts
    // unfiltered, while pressing category 1 again keeps the filter.
    if (num != 1) curSelectSortNum = 1;
    grid->scroll->scrollOffset = {0, 0};  // another list starts at its top
    RefreshView();
}

void BookView::ButtonSortSelect(int num) {
    // The limit is the number of buttons built, which the settings can make smaller than
    // kMaxFilterCount.
    if (num < 1 || num > static_cast<int>(filterButtons.size())) return;
    curSelectSortNum = num;
    grid->scroll->scrollOffset = {0, 0};
    RefreshView();
}

// Category 1 becomes the enumerator of value 0, so MissionType must keep the order of the category
// buttons. ButtonCategorySelect admits no number outside 1 to kCategoryCount.
MissionType BookView::CurMissionType() const {
    return static_cast<MissionType>(curSelectCategoryNum - 1);
}

void BookView::RefreshScrollView() {
    const ItemDatabaseResoucesLoad& items = ItemDatabaseResoucesLoad::Inst();
    // Cleared before the switch, so characterList is empty while another category is shown.
    characterList.clear();
    switch (CurMissionType()) {
        case MissionType::Character: {
            for (const GameData& character : CharacterDatabaseStaticJson::Inst().characters)
                if (curSelectSortNum <= 1 || ToInt(character.elementType) == curSelectSortNum - 2)
                    characterList.push_back(&character);
            std::stable_sort(characterList.begin(), characterList.end(),
                             [](const GameData* a, const GameData* b) {
                                 return CharacterDatabaseStaticJson::SortCharacterList(*a, *b) < 0;
                             });
            shownIdxs_.clear();
            // Filled in the order of characterList, so the same position in both lists is the same
            // character.
            for (const GameData* character : characterList)
                shownIdxs_.push_back(character->idx);
            break;
        }
        case MissionType::Equipment:
            shownIdxs_ = SortedIdxs(items.equipments, ItemDatabaseResoucesLoad::SortEquipmentList);
            break;
        case MissionType::Item:
            shownIdxs_ = SortedIdxs(items.items, ItemDatabaseResoucesLoad::SortItemList);
            break;
        case MissionType::Relic:
            shownIdxs_ = SortedIdxs(items.relics, ItemDatabaseResoucesLoad::SortRelicList);
            break;
    }
    // The count is set last, when shownIdxs_ already holds the list that the entry numbers refer
    // to.
    grid->SetCount(static_cast<int>(shownIdxs_.size()));
}

int BookView::EntryCount() const {
    return static_cast<int>(shownIdxs_.size());
}

// Entry 1 reads shownIdxs_[0]. Each call makes a new record, so the caller's copy stays valid when
// the list is rebuilt.
std::shared_ptr<const DropLootData> BookView::EntryOf(int entryNum) const {
    if (entryNum < 1 || entryNum > EntryCount()) return nullptr;
    const int32_t idx = shownIdxs_[entryNum - 1];
    switch (CurMissionType()) {
        case MissionType::Character:
            return LootOf<CharacterDropLootData>(idx);
        case MissionType::Equipment:
            return LootOf<EquipmentDropLootData>(idx);
        case MissionType::Item:
            return LootOf<ItemDropLootData>(idx);
        case MissionType::Relic:
            return LootOf<RelicDropLootData>(idx);
    }
    // Reached when the category matches none of the four kinds; the caller gets null, as for a
    // number outside the list.
    return nullptr;
}

void BookView::OnClickReward(int idx) {
    const ActionResult result = CollectBookReward(CurMissionType(), idx);
    if (result.refused()) {
        if (SimpleTextPopupView* popup = SimpleTextPopupView::Inst())
            popup->OpenText(result.message, result.positive);
        return;
    }
    // A result that is neither refused nor done ends here without a popup or a currency refresh.
    if (!result.done()) return;
    // The callback may be unset, and calling an empty std::function throws.
    if (refreshAllMoneys) refreshAllMoneys();
    // The popup's amount and currency come from the category's reward, not from the single
    // definition, so they depend on the category still being the one collected from.
    const BookReward reward = BookRewardOf(CurMissionType());
    if (SimpleMoneyRewardPopupView* popup = SimpleMoneyRewardPopupView::Inst())
        popup->Open(std::to_string(reward.amount), reward.moneyType);
}

// The base remaps its own pointers first. The buttons are taken by reference so the stored ones
// change, not copies. characterList and shownIdxs_ refer to table data rather than scene objects
// and need no remapping.
void BookView::RemapReferences(const ObjectRemap& remap) {
    ToggleViewBase::RemapReferences(remap);
    remap.Apply(grid);
    for (LabeledButton& button : categoryButtons)
        button.RemapReferences(remap);
    for (LabeledButton& button : filterButtons)
        button.RemapReferences(remap);
}

}  // namespace ravenmark
