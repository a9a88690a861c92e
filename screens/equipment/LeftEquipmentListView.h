#pragma once
// The character screen's equipment list (its fourth right tab): every piece in the equipment
// list's order, each opening the inspection pop-up. It also holds what the equipment pop-ups of
// the character screen need from that screen, set by the screen's wiring.
#include <functional>
#include <string>
#include <vector>

#include "foundation/Singletons.h"
#include "player/ItemCombineData.h"
#include "ui/widgets/IconGrid.h"

namespace ravenmark {

class LeftEquipmentListView final
    : public ComponentOf<LeftEquipmentListView, SimpleStaticMono<LeftEquipmentListView>> {
  public:
    IconGrid* grid = nullptr;  // the character screen's list grid
    std::vector<EquipmentCombineData> entries;
    EquipmentCombineData curSelectEquipmentCombineData;
    int curSelectEquipmentEntryNum = 0;

    // The character screen: its selected character's uid (empty for none), the refresh of its
    // equipment slots and information panel, its centre information shown or hidden, and the
    // switch to the equipment tab's upgrade panel for a piece, and its own tab 4 (this list).
    std::function<std::string()> selectedCharacterUid;
    std::function<void()> refreshCharacter;
    std::function<void(bool shown)> showCenterInfo;
    std::function<void(const std::string& uid)> openUpgrade;
    std::function<void()> openListTab;

    // Takes over the grid: its cells draw this list and open the inspection pop-up.
    void Attach(IconGrid* listGrid);
    void Open();
    void Close();
    void RefreshView();
    void RefreshScrollView();
    void OpenLeftEquipmentInfoPopup(const EquipmentCombineData& entry, int entryNum);

    // After a piece was put on, taken off or locked from the character screen: the list, the
    // inspection pop-up and the character follow.
    void RefreshAfterChange();

    void RemapReferences(const ObjectRemap& remap) override;
};

}  // namespace ravenmark
