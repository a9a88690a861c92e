/*
 * Shows the player's usable items as a scrolling grid and passes the chosen one to the turn panel.
 * Opening rebuilds the list only when it is marked dirty: items come from a source callback, are
 * sorted, and are drawn into entries that are kept and reused by index. Pressing an entry looks
 * its index up in the current list, makes the acting character the item's owner and hands the item
 * over. The page mark is worked out from the row count and the scroll position, and is refreshed
 * on each update while the popup is open.
 */
#include "screens/battle/InventoryPopup.h"

#include <algorithm>
#include <cmath>

#include "battle/BaseCharacter.h"
#include "player/ItemCombineData.h"
#include "screens/battle/TurnOnBehaviourView.h"

namespace ravenmark {

// Works as a toggle: a call while the popup is open closes it.
void InventoryPopup::Open() {
    if (isOpen_) {
        Close();
        return;
    }
    isOpen_ = true;
    if (rootView) rootView->SetActive(true);
    RefreshView();
}

void InventoryPopup::Close() {
    isOpen_ = false;
    if (rootView) rootView->SetActive(false);
    curSelectCombineData = nullptr;
    curSelectContentItem = nullptr;
}

void InventoryPopup::RefreshView() {
    // Whoever changes the items has to set isDirty, or reopening shows the old list. The flag is
    // checked only when a refresh is asked for, so setting it does not redraw anything by itself.
    if (!isDirty) return;
    isDirty = false;
    RefreshScrollView();
}

// The entry's place and its listener are tied to `index` for good, while the item it stands for
// may change with each refresh. Without list content the entry hangs from rootView, which must
// then exist.
GameObject* InventoryPopup::MakeEntry(size_t index) {
    GameObject* parent = scrollView && scrollView->content ? scrollView->content : rootView;
    GameObject* entry = parent->CreateChild("ItemEntry");
    RectLayout* layout = entry->AddComponent<RectLayout>();
    // Rows of 110-pixel entries hang from the list's top, 120 pixels apart.
    layout->anchorMin = layout->anchorMax = {0.5f, 1};
    const float x = -180.0f + kRowPitch * static_cast<float>(index % kEntriesPerRow);
    const float y = -kTopMargin - 55.0f - kRowPitch * static_cast<float>(index / kEntriesPerRow);
    layout->offsetMin = {x - 55, y - 55};
    layout->offsetMax = {x + 55, y + 55};
    entry->AddComponent<Image>();
    Button* button = entry->AddComponent<Button>();
    button->AddListener([this, index] { OnEntrySelect(index); });
    GameObject* count = entry->CreateChild("Count");
    count->AddComponent<RectLayout>()->SetSize({110, 30});
    count->transform().localPosition = {0, -40, 0};
    count->AddComponent<Text>()->fontSize = 22;
    return entry;
}

void InventoryPopup::ShowEntry(GameObject* entry, const ItemCombineData& item) {
    entry->GetComponent<Image>()->sprite = item.gameData ? item.gameData->iconSprite : "";
    const int count = item.userData ? item.userData->count : 0;
    entry->Find("Count")->GetComponent<Text>()->text = "x" + std::to_string(count);
}

void InventoryPopup::RefreshScrollView() {
    shownItems = itemCombineSource ? itemCombineSource() : std::vector<ItemCombineData*>{};
    // Nulls go before the sort, since the comparison and ShowEntry both dereference the pointers.
    std::erase(shownItems, nullptr);
    if (sortItemCombineList) {
        std::stable_sort(shownItems.begin(), shownItems.end(),
                         [this](const ItemCombineData* a, const ItemCombineData* b) {
                             return sortItemCombineList(*a, *b);
                         });
    }
    // Rounds up, so a part-filled row counts as one: with four to a row, nine items would make (9
    // + 3) / 4 = 3 rows. No items make no rows.
    rowCount = static_cast<int>((shownItems.size() + kEntriesPerRow - 1) / kEntriesPerRow);
    if (emptyNotice) emptyNotice->SetActive(shownItems.empty());
    // The list scrolls as far as its rows reach, never past the last.
    if (scrollView && scrollView->content) {
        RectLayout* content = scrollView->content->GetComponent<RectLayout>();
        const RectLayout* list = scrollView->gameObject()->GetComponent<RectLayout>();
        if (content && list) {
            const float shown = list->offsetMax.y - list->offsetMin.y;
            const float rows =
                kTopMargin * 2 + kRowPitch * static_cast<float>(rowCount) - (kRowPitch - 110.0f);
            // The top edge stays and the bottom moves. Three rows need 3 x 120 - 10 = 350 pixels
            // plus both margins, as no gap follows the last row; a shorter list is stretched to
            // the visible height.
            content->offsetMin.y = content->offsetMax.y - std::max(shown, rows);
        }
        scrollView->scrollOffset = {};
    }
    // Entries are added but never removed; the loop below hides those beyond the current items.
    while (entries.size() < shownItems.size())
        entries.push_back(MakeEntry(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i]->SetActive(i < shownItems.size());
        if (i < shownItems.size()) ShowEntry(entries[i], *shownItems[i]);
    }
    // The old choice may point to an item no longer listed or to an entry that now shows another
    // one.
    curSelectCombineData = nullptr;
    curSelectContentItem = nullptr;
    RefreshPageMark();
}

namespace {

// Whole rows the tray shows at once; never fewer than one.
int RowsInSight(const ScrollRect* scrollView) {
    const RectLayout* list = scrollView ? scrollView->gameObject()->GetComponent<RectLayout>() : nullptr;
    if (!list) return 1;
    const float shown = list->offsetMax.y - list->offsetMin.y;
    // The content height formula turned round: a height of 350 plus both margins gives 360 / 120 =
    // 3 rows.
    const float rows = (shown - InventoryPopup::kTopMargin * 2 + (InventoryPopup::kRowPitch - 110.0f)) /
                       InventoryPopup::kRowPitch;
    // The small addition keeps a result such as 2.9999 from being rounded down to 2.
    return std::max(1, static_cast<int>(std::floor(rows + 0.001f)));
}

}  // namespace

int InventoryPopup::PageCount() const {
    const int perPage = RowsInSight(scrollView);
    // Rounds up to whole pages: five rows with three in sight make (5 + 2) / 3 = 2. An empty list
    // still counts as one page.
    return std::max(1, (rowCount + perPage - 1) / perPage);
}

int InventoryPopup::CurrentPage() const {
    if (!scrollView) return 1;
    const float pagePitch = kRowPitch * static_cast<float>(RowsInSight(scrollView));
    // Goes to the nearest page, so the number changes halfway through one. With three rows in
    // sight a page is 360 pixels, and an offset of 240 gives 0.67, which rounds to 1 and so to
    // page 2.
    const int page = 1 + static_cast<int>(std::lround(scrollView->scrollOffset.y / pagePitch));
    return std::clamp(page, 1, PageCount());
}

void InventoryPopup::RefreshPageMark() {
    if (!pageMark || !pageMarkText) return;
    const int pages = PageCount();
    pageMark->SetActive(pages > 1);
    if (pages <= 1) return;
    const int page = CurrentPage();
    // The arrow points where the rest lies: down while rows remain below, up from the last page.
    std::string shown = std::to_string(page) + "/" + std::to_string(pages) + (page < pages ? " ▼" : " ▲");
    // Runs on each update while open, so the label is written only when its text really changes.
    if (pageMarkText->text != shown) pageMarkText->text = std::move(shown);
}

void InventoryPopup::Update(float) {
    // The wheel and drags move the list between frames: the mark follows.
    if (isOpen_) RefreshPageMark();
}

void InventoryPopup::OnEntrySelect(size_t index) {
    // The index is checked against the current items, since there can be more entries than items.
    // Without a character taking a turn the press does nothing.
    if (index >= shownItems.size() || !panel || !panel->curTurnOnCharacter) return;
    ItemCombineData* item = shownItems[index];
    if (!item->gameData || !item->gameData->itemData) return;
    curSelectCombineData = item;
    curSelectContentItem = entries[index];
    // An item's owner is whoever uses it.
    item->gameData->itemData->SetOwner(panel->curTurnOnCharacter);
    // The owner and the selection are set first, so whatever the panel does in response already
    // finds them in place. The item data remains owned by gameData; the panel receives a plain
    // pointer.
    panel->OnBehaviourSelect(item->gameData->itemData.get());
}

// Redraws the chosen entry's picture and count without rebuilding the list, so the scroll position
// and the selection stay. With nothing chosen it does nothing.
void InventoryPopup::RefreshSelectedEntry() {
    if (curSelectCombineData && curSelectContentItem) ShowEntry(curSelectContentItem, *curSelectCombineData);
}

void InventoryPopup::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(rootView);
    remap.Apply(scrollView);
    remap.Apply(emptyNotice);
    remap.Apply(pageMark);
    remap.Apply(pageMarkText);
    remap.Apply(curSelectContentItem);
    remap.Apply(panel);
    // Taken by reference so that the remap changes the pointers stored in the vector and not
    // copies of them.
    for (GameObject*& entry : entries)
        remap.Apply(entry);
}

}  // namespace ravenmark
