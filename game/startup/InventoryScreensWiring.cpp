#include "game/startup/InventoryScreensWiring.h"

#include "battle/InventoryPopup.h"
#include "battle/TurnOnBehaviourView.h"
#include "battle/behaviours/BaseItem.h"
#include "player/GrantNotice.h"
#include "screens/items/ItemInfoView.h"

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
    // A stack used up in a battle: its pair stops reaching it before anything lists it again.
    auto battleNotice = BaseItem::onItemUsed;
    BaseItem::onItemUsed = [battleNotice](BaseItem& item, bool stillHeld) {
        if (!stillHeld)
            if (ItemInfoView* view = ItemInfoView::Inst()) view->OnItemUsedUp(item);
        if (battleNotice) battleNotice(item, stillHeld);
    };
}

void BuildInventoryScreens(GameObject* parent) {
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
