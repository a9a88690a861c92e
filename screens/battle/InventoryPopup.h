#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/UiElements.h"

namespace ravenmark {

struct ItemCombineData;
class TurnOnBehaviourView;

// The player's items on the command panel, in a scrolling grid. Choosing one
// gives the item to the acting ally and chooses it on the panel.
class InventoryPopup final : public ComponentOf<InventoryPopup> {
  public:
    static constexpr int kEntriesPerRow = 4;
    static constexpr float kRowPitch = 120.0f;  // canvas pixels from one entry to the next
    static constexpr float kTopMargin = 10.0f;

    GameObject* rootView = nullptr;
    ScrollRect* scrollView = nullptr;
    GameObject* emptyNotice = nullptr;  // shown while the player holds no item
    // "1/2 ▼" over the tray's corner while more rows lie out of sight; hidden when all fit.
    GameObject* pageMark = nullptr;
    Text* pageMarkText = nullptr;
    ItemCombineData* curSelectCombineData = nullptr;
    GameObject* curSelectContentItem = nullptr;
    bool isDirty = true;  // the list must be rebuilt
    TurnOnBehaviourView* panel = nullptr;
    int rowCount = 0;
    // One entry per item pairing of the last rebuild, in shown order.
    std::vector<GameObject*> entries;
    std::vector<ItemCombineData*> shownItems;

    // The item screen's pairings and its order; set by the item screen. Without
    // a source the pop-up lists nothing.
    std::function<std::vector<ItemCombineData*>()> itemCombineSource;
    std::function<bool(const ItemCombineData&, const ItemCombineData&)> sortItemCombineList;

    bool IsOpen() const { return isOpen_; }
    // Opens the pop-up, or closes it when it is open already.
    void Open();
    void Close();
    void RefreshView();
    void RefreshScrollView();
    // An entry touched: its item becomes the acting ally's choice.
    void OnEntrySelect(size_t index);
    // After an item is used: the chosen entry shows the count left.
    void RefreshSelectedEntry();
    // The pages of rows (as many rows as the tray shows at once make a page) and the one in sight.
    int PageCount() const;
    int CurrentPage() const;
    void RefreshPageMark();

    void Update(float deltaTime) override;

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    GameObject* MakeEntry(size_t index);
    void ShowEntry(GameObject* entry, const ItemCombineData& item);
    bool isOpen_ = false;
};

}  // namespace ravenmark
