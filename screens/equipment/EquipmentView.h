#pragma once
// The equipment tab: every piece the player owns, the selected piece's details with lock,
// unequip and dismantle, and on the right the equipment lots (panel 1) or the upgrade panel
// (panel 2). It also keeps the equipment entries the character screen lists.
#include <functional>
#include <string>
#include <vector>

#include "data/stages/DropLootData.h"
#include "foundation/ILateStart.h"
#include "player/ItemCombineData.h"
#include "screens/equipment/EquipmentDetails.h"
#include "ui/ToggleViewBase.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconGrid.h"

namespace ravenmark {

class EquipmentUpgradeView;

class EquipmentView final : public ComponentOf<EquipmentView, ToggleViewBase<EquipmentView>>,
                            public ILateStart {
  public:
    static constexpr int kEntriesPerRow = 4;

    std::vector<EquipmentCombineData> equipmentCombineDatas;
    std::vector<EquipmentCombineData> equipmentSortCombineDatas;
    EquipmentCombineData curSelectCombineData;  // userData null: no selection
    IconCell* curSelectContentItem = nullptr;
    int curSelectToggleNum = 1;

    IconGrid* grid = nullptr;
    EquipmentDetails details;
    LabeledButton unequipButton;
    LabeledButton removeButton;
    std::vector<LabeledButton> toggleButtons;
    GameObject* shopPanel = nullptr;
    GameObject* lotButtonRoot = nullptr;
    std::vector<Text*> scrollCountTexts;  // one per lot page: that page's scroll
    Text* storedCountText = nullptr;
    EquipmentUpgradeView* upgradeView = nullptr;

    // Set by the screens that own these: the currency bar, the lot result pop-up, and the
    // character screen, which shows the pieces its characters wear.
    std::function<void()> refreshAllMoneys;
    std::function<void(const std::vector<DropLootRef>&, GameDataType)> openLotResult;
    std::function<void()> onEquipmentsChanged;

    void ActiveAction() override;
    void InactiveAction() override;
    void LateStart() override;
    void RefreshView(int toggleNum);
    void RefreshEquipmentScrollView();
    void RefreshEquipmentInfo(const EquipmentCombineData* entry);
    void RefreshRightShopView();
    void ButtonToggleButton(int num);
    void ButtonLock();
    void ButtonUnplace();
    void ButtonRemove();
    // The confirmed dismantling of the selected piece.
    void RemoveSelected();
    void AddCombineData(UserInventoryDatabase::UserEquipmentData& userData);
    void RemoveCombineData(const std::string& uid);
    const EquipmentCombineData* FindEquipmentCombineData(const std::string& uid) const;
    // Selects the piece and opens the upgrade panel on it (the character screen's upgrade buttons).
    void OpenUpgradeFor(const std::string& uid);
    void ButtonClick(int entryNum);
    bool HasSelection() const { return curSelectCombineData.userData != nullptr; }

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void BuildShopPanel(ViewBuilder& root);
    void BuildLotButtons();
    void BuyLot(const std::string& lotName, int count);
    void EquipmentsChanged();
};

}  // namespace ravenmark
