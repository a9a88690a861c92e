#pragma once
// The item tab: the item stacks the player holds, the selected stack's details, the item lots
// and the storage upgrade. Its pairs are also what the battle's item pop-up lists: each pair
// carries its own copy of the item's definition, whose behaviour reaches the stack when used.
#include <functional>
#include <memory>
#include <vector>

#include "data/stages/DropLootData.h"
#include "foundation/ILateStart.h"
#include "player/ItemCombineData.h"
#include "ui/ToggleViewBase.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconGrid.h"

namespace ravenmark {

class BaseItem;

class ItemInfoView final : public ComponentOf<ItemInfoView, ToggleViewBase<ItemInfoView>>, public ILateStart {
  public:
    static constexpr int kEntriesPerRow = 5;

    // One pair per held stack, in list order. A pair whose stack was used up in a battle keeps
    // its place (its userData null) until the tab next opens, so a behaviour still playing is
    // never destroyed under itself.
    std::vector<std::shared_ptr<ItemCombineData>> itemCombineDatas;
    ItemCombineData* curSelectCombineData = nullptr;
    IconCell* curSelectContentItem = nullptr;

    GameObject* lotButtonRow = nullptr;
    IconGrid* grid = nullptr;
    IconCell* infoIcon = nullptr;
    Text* nameText = nullptr;
    Text* gradeText = nullptr;
    Text* infoText = nullptr;
    Text* curCountText = nullptr;
    Text* nextCountText = nullptr;
    Text* costText = nullptr;
    Text* upgradeButtonText = nullptr;
    Text* storedCountText = nullptr;

    // Told whenever pairs come or go, so the battle's item pop-up lists them afresh.
    std::function<void()> onCombineDatasChanged;
    // Set by the screens that own these: the currency bar and the lot result pop-up.
    std::function<void()> refreshAllMoneys;
    std::function<void(const std::vector<DropLootRef>&, GameDataType)> openLotResult;

    void LateStart() override;
    void ActiveAction() override;
    void RefreshItemView();
    void RefreshCombineData();
    void AddCombineData(UserInventoryDatabase::UserItemData& userItemData);
    void RemoveCombineData(ItemCombineData* itemCombineData);
    ItemCombineData* FindItemCombineData(int idx);
    // Higher grade first, then lower idx.
    static bool SortItemCombineList(const ItemCombineData& a, const ItemCombineData& b);
    // The pairs whose stacks are held, in list order: the battle's item pop-up reads these.
    std::vector<ItemCombineData*> HeldCombineDatas() const;
    // A used item's stack is gone: its pair no longer reaches it.
    void OnItemUsedUp(const BaseItem& item);

    void ButtonClick(int entryNum);
    void RefreshItemInfo(ItemCombineData* data);
    void RefreshCountUpgrade();
    void ButtonCountUpgrade();
    void ButtonBuyItemLotByNormal(int count);
    void ButtonBuyItemLotByRare(int count);

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    // The lot settings are content, read once the tables are loaded.
    void BuildLotButtons();
    void BuyLot(const char* lotName, int count);
    void SortAndLayOut();
    void PruneUsedUp();
    void Changed();
};

}  // namespace ravenmark
