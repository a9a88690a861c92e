#include "game/startup/InventoryScreensWiring.h"

#include "battle/InventoryPopup.h"
#include "battle/TurnOnBehaviourView.h"
#include "battle/behaviours/BaseItem.h"
#include "player/GrantNotice.h"
#include "screens/equipment/CenterEquipmentInfoPopup.h"
#include "screens/equipment/EquipmentRemovePopup.h"
#include "screens/equipment/EquipmentView.h"
#include "screens/equipment/LeftEquipSlotPopup.h"
#include "screens/equipment/LeftEquipmentInfoPopup.h"
#include "screens/equipment/LeftEquipmentListView.h"
#include "screens/equipment/LeftUnequipInfoPopup.h"
#include "screens/equipment/UnequipEquipmentInfoPopup.h"
#include "screens/items/ItemInfoView.h"
#include "screens/relics/RelicInfoView.h"

namespace ravenmark {
namespace {

// The panel makes its parts on its first turn; making them now lets the pop-up take its source.
InventoryPopup* BattleItemPopup() {
    TurnOnBehaviourView* panel = TurnOnBehaviourView::Inst();
    if (!panel || !panel->rootView) return nullptr;
    panel->BuildParts();
    return panel->inventoryPopup;
}

}  // namespace

void InstallInventoryScreensWiring() {
    ItemGrantNotice::Subscribe("ItemInfoView", [](UserInventoryDatabase::UserItemData& stack) {
        if (ItemInfoView* view = ItemInfoView::Inst()) view->AddCombineData(stack);
    });
    EquipmentGrantNotice::Subscribe("EquipmentView", [](UserInventoryDatabase::UserEquipmentData& piece) {
        if (EquipmentView* view = EquipmentView::Inst()) view->AddCombineData(piece);
    });
    RelicGrantNotice::Subscribe("RelicInfoView", [](UserInventoryDatabase::UserRelicData& relic) {
        if (RelicInfoView* view = RelicInfoView::Inst()) view->AddCombineData(relic);
    });
    // A stack used up in a battle: its pair stops reaching it before anything lists it again.
    auto battleNotice = BaseItem::onItemUsed;
    BaseItem::onItemUsed = [battleNotice](BaseItem& item, bool stillHeld) {
        if (!stillHeld)
            if (ItemInfoView* view = ItemInfoView::Inst()) view->OnItemUsedUp(item);
        if (battleNotice) battleNotice(item, stillHeld);
    };
}

void BuildInventoryScreens(GameObject* parent) {
    parent->CreateChild("EquipmentView")->AddComponent<EquipmentView>();
    parent->CreateChild("RelicInfoView")->AddComponent<RelicInfoView>();
    parent->CreateChild("EquipmentRemovePopup")->AddComponent<EquipmentRemovePopup>();
    parent->CreateChild("UnequipEquipmentInfoPopup")->AddComponent<UnequipEquipmentInfoPopup>();
    // The character screen's side: the list that its fourth tab shows, then its pop-ups in their stack order.
    parent->CreateChild("LeftEquipmentListView")->AddComponent<LeftEquipmentListView>();
    parent->CreateChild("CenterEquipmentInfoPopup")->AddComponent<CenterEquipmentInfoPopup>();
    parent->CreateChild("LeftEquipmentInfoPopup")->AddComponent<LeftEquipmentInfoPopup>();
    parent->CreateChild("LeftEquipSlotPopup")->AddComponent<LeftEquipSlotPopup>();
    parent->CreateChild("LeftUnequipInfoPopup")->AddComponent<LeftUnequipInfoPopup>();
    ItemInfoView* items = parent->CreateChild("ItemInfoView")->AddComponent<ItemInfoView>();
    items->onCombineDatasChanged = [] {
        if (InventoryPopup* popup = BattleItemPopup()) popup->isDirty = true;
    };
    if (InventoryPopup* popup = BattleItemPopup()) {
        popup->itemCombineSource = [] {
            ItemInfoView* view = ItemInfoView::Inst();
            return view ? view->HeldCombineDatas() : std::vector<ItemCombineData*>{};
        };
        popup->sortItemCombineList = ItemInfoView::SortItemCombineList;
    }
}

}  // namespace ravenmark
