/*
 * Fills the character screen's grid from a sorted copy of the equipment entries and opens the
 * inspection pop-up for a pressed cell. Attach has to run before anything is drawn; after that,
 * each refresh rebuilds the entries and tells the grid the new count.
 */
#include "screens/equipment/LeftEquipmentListView.h"

#include "player/EquipmentOrder.h"
#include "screens/equipment/EquipmentContentItemChild.h"
#include "screens/equipment/LeftEquipmentInfoPopup.h"

namespace ravenmark {

void LeftEquipmentListView::Attach(IconGrid* listGrid) {
    grid = listGrid;
    grid->refreshCell = [this](IconCell& cell, int k) {
        // Cell numbers start at 1, so cell 1 draws entries[0]. Cells outside the list are blanked.
        if (k < 1 || k > static_cast<int>(entries.size())) return cell.Clear(Color::Black());
        EquipmentContentItemChild::Refresh(cell, entries[k - 1], false);
    };
    grid->onCellClick = [this](int k) {
        if (k >= 1 && k <= static_cast<int>(entries.size())) OpenLeftEquipmentInfoPopup(entries[k - 1], k);
    };
}

void LeftEquipmentListView::Open() {
    RefreshView();
}

void LeftEquipmentListView::Close() {
    if (LeftEquipmentInfoPopup* popup = LeftEquipmentInfoPopup::Inst()) popup->Close();
}

void LeftEquipmentListView::RefreshView() {
    RefreshScrollView();
}

void LeftEquipmentListView::RefreshScrollView() {
    entries = BuildEquipmentCombineDatas();
    SortEquipmentCombineDatas(entries);
    // The count is set last because the cells read entries when they are drawn.
    if (grid) grid->SetCount(static_cast<int>(entries.size()));
}

void LeftEquipmentListView::OpenLeftEquipmentInfoPopup(const EquipmentCombineData& entry, int entryNum) {
    // The entry must have userData, since its uid is what the pop-up opens on.
    curSelectEquipmentCombineData = entry;
    curSelectEquipmentEntryNum = entryNum;
    if (LeftEquipmentInfoPopup* popup = LeftEquipmentInfoPopup::Inst()) popup->Open(entry.userData->uid);
}

void LeftEquipmentListView::RefreshAfterChange() {
    RefreshScrollView();
    if (LeftEquipmentInfoPopup* popup = LeftEquipmentInfoPopup::Inst(); popup && popup->IsActive())
        popup->RefreshView();
    if (refreshCharacter) refreshCharacter();
}

void LeftEquipmentListView::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(grid);
}

}  // namespace ravenmark
