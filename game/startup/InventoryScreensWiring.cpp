/*
 * Connects the equipment, item and relic screens with the battle's item pop-up, the character
 * screen and the home bar, through callbacks, so the screens need not call each other directly.
 * The install step hooks notices that outlast a scene; the build steps create the views in each
 * new scene, and the link step runs after them, since it skips a view that does not exist yet.
 * Handlers look their target up through Inst() when they run, so after a scene reload they reach
 * the new views.
 */
#include "game/startup/InventoryScreensWiring.h"

#include "battle/behaviours/BaseItem.h"
#include "player/GrantNotice.h"
#include "screens/battle/InventoryPopup.h"
#include "screens/battle/TurnOnBehaviourView.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/equipment/CenterEquipmentInfoPopup.h"
#include "screens/equipment/EquipmentRemovePopup.h"
#include "screens/equipment/EquipmentView.h"
#include "screens/equipment/LeftEquipSlotPopup.h"
#include "screens/equipment/LeftEquipmentInfoPopup.h"
#include "screens/equipment/LeftEquipmentListView.h"
#include "screens/equipment/LeftUnequipInfoPopup.h"
#include "screens/equipment/UnequipEquipmentInfoPopup.h"
#include "screens/home/HomeView.h"
#include "screens/items/ItemInfoView.h"
#include "screens/lots/LotResultPopup.h"
#include "screens/relics/RelicInfoView.h"
#include "ui/ToggleButtonSystem.h"

namespace ravenmark {
namespace {

// The panel makes its parts on its first turn; making them now lets the pop-up take its source.
InventoryPopup* BattleItemPopup() {
    TurnOnBehaviourView* panel = TurnOnBehaviourView::Inst();
    if (!panel || !panel->rootView) return nullptr;
    // Runs on every call of this helper, including each change notice from the item screen, so
    // BuildParts has to tolerate being repeated.
    panel->BuildParts();
    return panel->inventoryPopup;
}

void RefreshAllMoneys() {
    if (HomeView* home = HomeView::Inst()) home->RefreshAllMoneys();
}

void OpenLotResult(const std::vector<DropLootRef>& records, GameDataType gameDataType) {
    if (LotResultPopup* popup = LotResultPopup::Inst()) popup->Open(records, gameDataType);
}

// The equipment tab, on its upgrade panel for the piece.
void OpenEquipmentUpgrade(const std::string& uid) {
    if (ToggleButtonSystem* tabs = ToggleButtonSystem::Inst())
        tabs->ActiveToggleViewByNameNumber("HomeBottomButtons", 3);
    if (EquipmentView* view = EquipmentView::Inst()) view->OpenUpgradeFor(uid);
}

// The references are used only while linking. The stored callbacks fetch the views afresh instead
// of capturing them, so none is left holding a destroyed screen.
void LinkCharacterScreen(CharacterInfoView& character, LeftEquipmentListView& list) {
    character.openEquipmentInfo = [](int slotNum) { CenterEquipmentInfoPopup::ButtonEquipmentInfo(slotNum); };
    if (character.equipmentList) list.Attach(character.equipmentList);
    list.selectedCharacterUid = [] {
        // An empty uid stands for no selected character. A selected pair must have its userData,
        // which is read without a test.
        CharacterInfoView* view = CharacterInfoView::Inst();
        return view && view->curSelectCombineData ? view->curSelectCombineData->userData->uid : std::string();
    };
    list.refreshCharacter = [] {
        if (CharacterInfoView* view = CharacterInfoView::Inst()) {
            view->RefreshEquipments();
            view->RefreshRightInfo();
        }
    };
    list.showCenterInfo = [](bool shown) {
        CharacterInfoView* view = CharacterInfoView::Inst();
        if (view && view->centerInfo) view->centerInfo->SetActive(shown);
    };
    list.openUpgrade = OpenEquipmentUpgrade;
    list.openListTab = [] {
        CharacterInfoView* view = CharacterInfoView::Inst();
        // Toggles only when another tab is showing: from 2 it calls OnRightToggle(4), while at 4
        // it does nothing.
        if (view && view->curSelectRightToggleNum != 4) view->OnRightToggle(4);
    };
}

}  // namespace

void LinkInventoryScreens() {
    if (EquipmentView* view = EquipmentView::Inst()) {
        view->refreshAllMoneys = RefreshAllMoneys;
        view->openLotResult = OpenLotResult;
        // A change made on the equipment tab also has to reach the character screen's list, which
        // shows equipment in a view of its own.
        view->onEquipmentsChanged = [] {
            if (LeftEquipmentListView* list = LeftEquipmentListView::Inst()) list->RefreshAfterChange();
        };
    }
    if (ItemInfoView* view = ItemInfoView::Inst()) {
        view->refreshAllMoneys = RefreshAllMoneys;
        view->openLotResult = OpenLotResult;
    }
    if (RelicInfoView* view = RelicInfoView::Inst()) {
        view->refreshAllMoneys = RefreshAllMoneys;
        view->openLotResult = OpenLotResult;
    }
    CharacterInfoView* character = CharacterInfoView::Inst();
    LeftEquipmentListView* list = LeftEquipmentListView::Inst();
    // Needs both views, so the pop-ups step, which creates the list, has to come before this one.
    if (character && list) LinkCharacterScreen(*character, *list);
}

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
    // Wraps the handler that InstallBattleWiring set, so it must be installed after it: that
    // function assigns onItemUsed and would drop this wrapper. Running this function twice on its
    // own would nest the wrapper and report a used-up stack twice; a rerun of the whole game
    // wiring starts from a fresh handler.
    BaseItem::onItemUsed = [battleNotice](BaseItem& item, bool stillHeld) {
        if (!stillHeld)
            if (ItemInfoView* view = ItemInfoView::Inst()) view->OnItemUsedUp(item);
        // Runs second, so the item screen has dealt with the used-up stack before the pop-up is
        // marked for a new listing. With stillHeld true, only this earlier handler runs.
        if (battleNotice) battleNotice(item, stillHeld);
    };
}

// The battle's panel must be built before this: if BattleItemPopup() finds none, the pop-up's item
// source and sorting are not set here, and later change notices only mark it dirty.
void BuildInventoryScreens(GameObject* parent) {
    parent->CreateChild("EquipmentView")->AddComponent<EquipmentView>();
    parent->CreateChild("RelicInfoView")->AddComponent<RelicInfoView>();
    ItemInfoView* items = parent->CreateChild("ItemInfoView")->AddComponent<ItemInfoView>();
    items->onCombineDatasChanged = [] {
        // Only raises a flag, so several changes in a row cost no repeated listing here.
        if (InventoryPopup* popup = BattleItemPopup()) popup->isDirty = true;
    };
    if (InventoryPopup* popup = BattleItemPopup()) {
        popup->itemCombineSource = [] {
            ItemInfoView* view = ItemInfoView::Inst();
            // Without an item screen the pop-up gets an empty list, not a failure.
            return view ? view->HeldCombineDatas() : std::vector<ItemCombineData*>{};
        };
        // Borrows the item screen's own sort, so both places order the stacks by one rule.
        popup->sortItemCombineList = ItemInfoView::SortItemCombineList;
    }
}

void BuildInventoryPopups(GameObject* canvas) {
    canvas->CreateChild("EquipmentRemovePopup")->AddComponent<EquipmentRemovePopup>();
    canvas->CreateChild("UnequipEquipmentInfoPopup")->AddComponent<UnequipEquipmentInfoPopup>();
    // The character screen's side: the list that its fourth tab shows, then its pop-ups in their stack order.
    canvas->CreateChild("LeftEquipmentListView")->AddComponent<LeftEquipmentListView>();
    // Creation order is stacking order among these siblings, so moving a line changes which pop-up
    // covers which.
    canvas->CreateChild("CenterEquipmentInfoPopup")->AddComponent<CenterEquipmentInfoPopup>();
    canvas->CreateChild("LeftEquipmentInfoPopup")->AddComponent<LeftEquipmentInfoPopup>();
    canvas->CreateChild("LeftEquipSlotPopup")->AddComponent<LeftEquipSlotPopup>();
    canvas->CreateChild("LeftUnequipInfoPopup")->AddComponent<LeftUnequipInfoPopup>();
}

}  // namespace ravenmark
