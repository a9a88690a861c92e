#pragma once
// A scrollable grid of icon cells: rows of a fixed number of cells that scroll vertically inside
// the grid's rectangle. The grid makes cells as it needs them and keeps them; a screen says how
// many entries there are, draws entry k into cell k and hears which cell was pressed.
//
//   IconGrid* grid = IconGrid::Build(view, "CharacterList", {0, 0}, {1200, 600}, 6, 180);
//   grid->refreshCell = [this](IconCell& cell, int k) { ... draw entry k ... };
//   grid->onCellClick = [this](int k) { ... };
//   grid->SetCount(entries.size());  // lays the rows out and refreshes every shown cell
#include <functional>
#include <string>
#include <vector>

#include "platform/UiElements.h"
#include "ui/ViewBuilder.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

class IconGrid final : public ComponentOf<IconGrid> {
  public:
    int entriesPerRow = 5;
    float cellSize = 180.0f;
    float spacing = 24.0f;
    ScrollRect* scroll = nullptr;
    std::vector<IconCell*> cells;  // made on demand; cell k is cells[k - 1]

    // Entry numbers are 1-based, as the list's entries count them.
    std::function<void(IconCell& cell, int entryNum)> refreshCell;
    std::function<void(int entryNum)> onCellClick;

    // A grid centred at `at` in `parent`, of `size` canvas pixels, named `name`.
    static IconGrid* Build(const ViewBuilder& parent, const std::string& name, Vector2 at, Vector2 size,
                           int entriesPerRow, float cellSize);

    // The list now has `count` entries: ceiling(count / entriesPerRow) rows; cells past the
    // count are hidden; the scroll goes back to the top when the rows no longer reach it.
    void SetCount(int count);
    int count() const { return count_; }
    int rowCount() const { return (count_ + entriesPerRow - 1) / entriesPerRow; }
    // Draws every shown cell again, or one.
    void Refresh();
    void RefreshCell(int entryNum);
    IconCell* Cell(int entryNum) const;

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    IconCell* MakeCell(int index);
    int count_ = 0;
};

}  // namespace ravenmark
