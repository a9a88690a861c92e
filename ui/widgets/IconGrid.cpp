/*
 * Lays a list out as rows of reusable cells inside a vertically scrolling rectangle. SetCount
 * drives it: it makes missing cells, places them all, limits the scroll and then has the screen's
 * refreshCell draw each shown entry. Cells are never destroyed when the list shrinks, only hidden,
 * and cell k stands for entry k throughout.
 */
#include "ui/widgets/IconGrid.h"

#include <algorithm>

namespace ravenmark {

IconGrid* IconGrid::Build(const ViewBuilder& parent, const std::string& name, Vector2 at, Vector2 size,
                          int entriesPerRow, float cellSize) {
    ViewBuilder view = parent.Child(name).Size(size.x, size.y).At(at.x, at.y);
    IconGrid* grid = view.object()->AddComponent<IconGrid>();
    // At least one, because the row count and the cell positions divide by it.
    grid->entriesPerRow = std::max(1, entriesPerRow);
    grid->cellSize = cellSize;
    grid->scroll = view.object()->AddComponent<ScrollRect>();
    // An unseen surface under the cells: a drag or a wheel turn in the gaps between them scrolls
    // the list too, instead of reaching whatever lies behind it.
    view.AddImage("", Color{0, 0, 0, 0});
    // The content hangs from the grid's top edge and grows downwards with its rows.
    ViewBuilder content = view.Child("Content").Anchor({0, 1}, {1, 1});
    content.layout().pivot = {0.5f, 1.0f};
    content.layout().offsetMin = {0, 0};
    content.layout().offsetMax = {0, 0};
    grid->scroll->content = content.object();
    return grid;
}

IconCell* IconGrid::MakeCell(int index) {
    IconCell* cell =
        IconCell::Build(ViewBuilder(scroll->content), "Entry" + std::to_string(index + 1), cellSize);
    const int entryNum = index + 1;
    cell->button->AddListener([this, entryNum] {
        // The callback is looked up at the press, so it may be set or replaced after the cells are
        // made.
        if (onCellClick) onCellClick(entryNum);
    });
    return cell;
}

void IconGrid::SetCount(int count) {
    count_ = std::max(0, count);
    while (static_cast<int>(cells.size()) < count_)
        cells.push_back(MakeCell(static_cast<int>(cells.size())));
    // Rows from the top, the row centred across the grid's width.
    const float pitch = cellSize + spacing;
    RectLayout* content = scroll->content->GetComponent<RectLayout>();
    // One gap above each row and one below the last: 7 entries at 6 per row, with cells of 180 and
    // gaps of 24, give 2 * 204 + 24 = 432.
    const float height = static_cast<float>(rowCount()) * pitch + spacing;
    content->offsetMin = {0, -height};
    content->offsetMax = {0, 0};
    const float rowWidth = static_cast<float>(entriesPerRow) * pitch - spacing;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        GameObject* object = cells[i]->gameObject();
        object->SetActive(i < count_);
        const int row = i / entriesPerRow, column = i % entriesPerRow;
        RectLayout* layout = object->GetComponent<RectLayout>();
        layout->anchorMin = layout->anchorMax = {0.5f, 1.0f};
        // Measured from the content's top centre, y up. With those numbers a row is 1200 wide,
        // entry 1 sits at (-510, -114) and entry 7 at (-510, -318).
        ViewBuilder(object).At(-rowWidth / 2 + cellSize / 2 + static_cast<float>(column) * pitch,
                               -spacing - cellSize / 2 - static_cast<float>(row) * pitch);
    }
    const float viewHeight = gameObject()->GetComponent<RectLayout>()->Size().y;
    // Keeps the player's place where it can: in a view 600 high, an offset of 240 falls to 36 when
    // the content shrinks to 636, and to 0 once everything fits.
    scroll->scrollOffset.y = std::clamp(scroll->scrollOffset.y, 0.0f, std::max(0.0f, height - viewHeight));
    Refresh();
}

void IconGrid::Refresh() {
    for (int k = 1; k <= count_; ++k)
        RefreshCell(k);
}

void IconGrid::RefreshCell(int entryNum) {
    IconCell* cell = Cell(entryNum);
    // The cell still holds what was drawn last, so the callback must overwrite or clear it.
    if (cell && refreshCell) refreshCell(*cell, entryNum);
}

IconCell* IconGrid::Cell(int entryNum) const {
    // A cell hidden past the count also gives null, though it still exists.
    if (entryNum < 1 || entryNum > count_) return nullptr;
    return cells[entryNum - 1];
}

void IconGrid::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(scroll);
    // Covers the hidden cells too, since a later SetCount may show them again.
    for (IconCell*& cell : cells)
        remap.Apply(cell);
}

}  // namespace ravenmark
