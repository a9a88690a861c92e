/*
 * Builds and runs the equipment tab: an icon grid on the left, the selected piece's details in the
 * middle, and a lot shop or an upgrade panel on the right. Entries are rebuilt from the inventory
 * into a full list, then copied, sorted and sometimes filtered into the list the grid draws.
 * RefreshView is the central step: it rebuilds the lists, finds the selection again by uid,
 * settles which panel shows and rebuilds once more. Button handlers change the inventory or open a
 * pop-up, then refresh and tell the outer screens through callbacks. Entries hold pointers to the
 * user's records, so they must be dropped before a record goes away.
 */
#include "screens/equipment/EquipmentView.h"

#include <algorithm>
#include <map>

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "platform/Engine.h"
#include "player/EquipmentDismantle.h"
#include "player/EquipmentLock.h"
#include "player/EquipmentOrder.h"
#include "player/EquipmentUpgrade.h"
#include "player/LotPurchase.h"
#include "player/UserInfoDatabase.h"
#include "screens/common/LotPrice.h"
#include "screens/common/RefusalPopup.h"
#include "screens/common/ScreenParts.h"
#include "screens/equipment/EquipmentContentItemChild.h"
#include "screens/equipment/EquipmentRemovePopup.h"
#include "screens/equipment/EquipmentUpgradeView.h"
#include "screens/equipment/UnequipEquipmentInfoPopup.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;

// The text colour of a button that applies (or not) to the selected piece.
void SetApplies(LabeledButton& button, bool applies) {
    // Only the label colour changes; the button still takes presses, so each handler has to check
    // for itself whether its action applies.
    if (const ColorSystem* colors = ColorSystem::Inst())
        button.label->color = applies ? colors->textGrayEnable : colors->buttonGrayBackEnable;
}

}  // namespace

void EquipmentView::BuildView(ViewBuilder& self) {
    ViewBuilder root = self.Child("RootView").Stretch();
    grid = IconGrid::Build(root, "EquipmentList", {-645, 0}, {600, 800}, kEntriesPerRow, 130);
    // Cell numbers start at 1, so cell 1 draws entry 0. On panel 1 the mark means the one selected
    // piece; on panel 2 it means a piece chosen as material, of which there can be several.
    grid->refreshCell = [this](IconCell& cell, int k) {
        const EquipmentCombineData& entry = equipmentSortCombineDatas[k - 1];
        bool selected = false;
        if (curSelectToggleNum == 1) {
            selected = entry.userData == curSelectCombineData.userData;
            if (selected) curSelectContentItem = &cell;
        } else if (upgradeView) {
            selected = upgradeView->IsChosen(entry.userData->uid);
        }
        EquipmentContentItemChild::Refresh(cell, entry, selected && IsActive());
    };
    grid->onCellClick = [this](int k) { ButtonClick(k); };

    ViewBuilder middle = root.Child("InfoPanel").Size(720, 800).At(20, 0);
    middle.AddImage(style::kPanelSprite, style::kPanelColor);
    details = EquipmentDetails::Build(middle, 0, 200, [this] { ButtonLock(); });
    unequipButton = AddSecondaryButton(
        middle.Child("ButtonUnplace").Size(300, 90).At(-170, -100), [this] { ButtonUnplace(); },
        "ui_equipment_unequip");
    removeButton = AddSecondaryButton(
        middle.Child("ButtonRemove").Size(300, 90).At(170, -100), [this] { ButtonRemove(); },
        "ui_equipment_remove");

    ViewBuilder right = root.Child("RightPanel").Size(540, 800).At(680, 0);
    right.AddImage(style::kPanelSprite, style::kPanelColor);
    // The order matters: RefreshView takes toggleButtons[k] as the button of panel k + 1. With a
    // width of 250 and centres at -130 and 130, the two leave a gap of 10.
    for (int num = 1; num <= 2; ++num) {
        ViewBuilder at =
            right.Child("ButtonToggle" + std::to_string(num)).Size(250, 70).At(num == 1 ? -130 : 130, 355);
        toggleButtons.push_back(AddSecondaryButton(
            at, [this, num] { ButtonToggleButton(num); },
            num == 1 ? "ui_equipment_shop" : "ui_equipment_upgrade"));
    }
    BuildShopPanel(right);
    ViewBuilder upgrade = right.Child("EquipmentUpgradeView").Size(540, 720).At(0, -40);
    upgradeView = upgrade.object()->AddComponent<EquipmentUpgradeView>();
    // RefreshView(2) itself calls the panel's Open or RefreshView, so neither of those may fire
    // onChanged, or the two views would call each other without end. The check on the toggle
    // number ignores changes told while the shop is showing.
    upgradeView->onChanged = [this] {
        if (curSelectToggleNum == 2) RefreshView(2);
    };
    // The outer callback is looked up at call time, so its owner can set it after the view is
    // built.
    upgradeView->refreshAllMoneys = [this] {
        if (refreshAllMoneys) refreshAllMoneys();
    };
}

void EquipmentView::BuildShopPanel(ViewBuilder& right) {
    ViewBuilder shop = right.Child("ShopPanel").Size(540, 720).At(0, -40);
    shopPanel = shop.object();
    lotButtonRoot = shop.Child("Lots").Stretch().object();
    storedCountText = shop.Child("StoredCountText").Size(500, 44).At(0, -330).AddText("", 28);
    storedCountText->color = style::kBodyColor;
}

void EquipmentView::BuildLotButtons() {
    // One block per lot page (normal, rare, legend): its title, its scroll count, and a button
    // per lot and count the lot settings give.
    ViewBuilder lots(lotButtonRoot);
    // The map keeps pages in ascending order, which fixes the order of scrollCountTexts that
    // RefreshRightShopView relies on. A page exists only once a lot is put in it, so front() below
    // has an element.
    std::map<int, std::vector<const LotData*>> pages;
    for (const LotData* lot : LotDatabaseStaticJson::Inst().LotsOf(GameDataType::Equipment))
        pages[lot->page].push_back(lot);
    // Blocks are 200 high and 210 apart: three pages sit at 250, 40 and -170, the last ending at
    // -270, above the stored count at -330. A fourth would run into that text.
    float y = 250.0f;
    for (const auto& [page, pageLots] : pages) {
        ViewBuilder block = lots.Child("LotPage" + std::to_string(page)).Size(520, 200).At(0, y);
        Text* title = block.Child("Title").Size(500, 44).At(0, 75).AddText(pageLots.front()->displayName, 32,
                                                                           TextAnchor::MiddleLeft);
        title->color = style::kTitleColor;
        Text* scrolls =
            block.Child("ScrollCount").Size(500, 36).At(0, 38).AddText("", 24, TextAnchor::MiddleRight);
        scrolls->color = style::kBodyColor;
        scrollCountTexts.push_back(scrolls);
        std::vector<std::pair<const LotData*, int>> buttons;
        for (const LotData* lot : pageLots)
            for (int count : lot->buttonCounts)
                buttons.emplace_back(lot, count);
        // The buttons share the 520 width evenly. Four give 130 each, drawn 120 wide at -195, -65,
        // 65 and 195. The minimum of 1 avoids dividing by zero when no lot of the page gives a
        // count.
        const float width = 520.0f / static_cast<float>(std::max<size_t>(1, buttons.size()));
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto [lot, count] = buttons[i];
            // The handler keeps the name, not the lot pointer, and BuyLot looks the lot up again
            // at each press.
            const std::string lotName = lot->lotName;
            ViewBuilder at = block.Child("Button" + lotName + std::to_string(count))
                                 .Size(width - 10, 110)
                                 .At(-260.0f + width * (static_cast<float>(i) + 0.5f), -40);
            LabeledButton button = AddSecondaryButton(
                at, [this, lotName, count] { BuyLot(lotName, count); }, "x" + std::to_string(count));
            // Wraps the existing label to shrink it and move it up, leaving the lower part of the
            // button for the price.
            ViewBuilder(button.label->gameObject()).Size(width - 16, 46).At(0, 28);
            AddLotPrice(at, *lot, count, width - 20, -22, 22, true);
        }
        y -= 210.0f;
    }
}

void EquipmentView::LateStart() {
    // An already filled root is left alone, so a repeated start does not add the buttons and
    // scroll texts twice.
    if (lotButtonRoot->childCount() == 0) BuildLotButtons();
    equipmentCombineDatas = BuildEquipmentCombineDatas();
    RefreshEquipmentScrollView();
    RefreshEquipmentInfo(equipmentSortCombineDatas.empty() ? nullptr : &equipmentSortCombineDatas.front());
    RefreshView(1);
}

void EquipmentView::ActiveAction() {
    ToggleViewBase::ActiveAction();
    RefreshView(1);
}

void EquipmentView::InactiveAction() {
    ToggleViewBase::InactiveAction();
}

// Panel 2 needs a selection, so a request for it falls back to panel 1 when the selected piece is
// no longer in the inventory, for example after it was used up.
void EquipmentView::RefreshView(int toggleNum) {
    RefreshEquipmentScrollView();
    // The entry points into the list just rebuilt and is copied at once by RefreshEquipmentInfo;
    // the rebuild at the end of this method makes the pointer invalid.
    const EquipmentCombineData* selected = FindEquipmentCombineData(
        curSelectCombineData.userData ? curSelectCombineData.userData->uid : std::string());
    RefreshEquipmentInfo(selected);
    curSelectToggleNum = toggleNum == 2 && HasSelection() ? 2 : 1;
    for (size_t k = 0; k < toggleButtons.size(); ++k)
        SetTabLook(toggleButtons[k], static_cast<int>(k) + 1 == curSelectToggleNum);
    if (curSelectToggleNum == 2) {
        shopPanel->SetActive(false);
        // Open is called only for a new target; the same target is refreshed in place.
        if (upgradeView->data != curSelectCombineData.userData->uid)
            upgradeView->Open(curSelectCombineData.userData->uid);
        else
            upgradeView->RefreshView();
    } else {
        shopPanel->SetActive(true);
        RefreshRightShopView();
        if (upgradeView->IsActive()) upgradeView->Close();
    }
    // The first rebuild used the previous panel number. This one applies or lifts the material
    // filter for the panel now showing.
    RefreshEquipmentScrollView();
}

void EquipmentView::RefreshEquipmentScrollView() {
    // The entries follow the inventory: pieces that a lot, a drop or an upgrade added or used up.
    equipmentCombineDatas = BuildEquipmentCombineDatas();
    // Only the copy is sorted and filtered. Lookups by uid use the full list, so they still find
    // the upgrade target when the filter drops it from the grid.
    equipmentSortCombineDatas = equipmentCombineDatas;
    SortEquipmentCombineDatas(equipmentSortCombineDatas);
    if (IsActive() && curSelectToggleNum == 2 && HasSelection()) {
        const auto& target = *curSelectCombineData.userData;
        std::erase_if(equipmentSortCombineDatas, [&](const EquipmentCombineData& entry) {
            return !IsEquipmentUpgradeSacrificeCandidate(target, *entry.userData);
        });
    }
    // Cleared first because the old cell may now show another piece; refreshCell sets it again
    // when it draws the selected one on panel 1.
    curSelectContentItem = nullptr;
    grid->SetCount(static_cast<int>(equipmentSortCombineDatas.size()));
}

void EquipmentView::RefreshEquipmentInfo(const EquipmentCombineData* entry) {
    curSelectCombineData = entry ? *entry : EquipmentCombineData{};
    details.Refresh(entry);
    const bool worn = entry && !entry->userData->equipedCharacterUId.empty();
    SetApplies(unequipButton, worn);
    SetApplies(removeButton, !worn);
}

void EquipmentView::RefreshRightShopView() {
    static constexpr LootScrollType kScrolls[] = {LootScrollType::NormalEquipmentScroll,
                                                  LootScrollType::RareEquipmentScroll,
                                                  LootScrollType::LegendEquipmentScroll};
    const UserInfoDatabase& info = UserInfoDatabase::Inst();
    // Texts and scroll types are paired by position, not by page number, so the lot pages must
    // sort as normal, rare, legend. Pages beyond the third keep an empty count.
    for (size_t i = 0; i < scrollCountTexts.size() && i < std::size(kScrolls); ++i)
        scrollCountTexts[i]->text =
            FormatText(Localize("(보유 스크롤 개수 : {0})"), info.GetScrollPoint(kScrolls[i]));
    storedCountText->text =
        FormatText(Localize("보유 장비 개수 : {0}/{1}"), UserInventoryDatabase::Inst().equipments.size(),
                   UserInventoryDatabase::Max_Equipment_Stored_Count);
}

void EquipmentView::ButtonToggleButton(int num) {
    if (num == 2 && !HasSelection()) {
        ShowRefusal(ActionResult::Refused("장비를 선택해주세요."));
        return;
    }
    RefreshView(num);
}

void EquipmentView::ButtonClick(int entryNum) {
    if (entryNum < 1 || entryNum > static_cast<int>(equipmentSortCombineDatas.size())) return;
    // A copy, because choosing material can fire onChanged, which rebuilds the list and would
    // leave a reference dangling.
    const EquipmentCombineData entry = equipmentSortCombineDatas[entryNum - 1];
    if (curSelectToggleNum == 2) {
        upgradeView->OnSelectSacrifice(entry.userData->uid);
        grid->RefreshCell(entryNum);
        return;
    }
    RefreshEquipmentInfo(&entry);
    // Both the old and the new selection change their mark, so the whole grid is redrawn.
    grid->Refresh();
}

void EquipmentView::ButtonLock() {
    if (!HasSelection()) return;
    ToggleEquipmentLock(curSelectCombineData.userData->uid);
    EquipmentsChanged();
    // Locking from the upgrade panel also returns to the shop panel.
    RefreshView(1);
}

void EquipmentView::ButtonUnplace() {
    if (!HasSelection() || curSelectCombineData.userData->equipedCharacterUId.empty()) return;
    if (UnequipEquipmentInfoPopup* popup = UnequipEquipmentInfoPopup::Inst())
        popup->Open(curSelectCombineData);
}

void EquipmentView::ButtonRemove() {
    if (!HasSelection()) return;
    if (curSelectToggleNum == 2) {
        ShowRefusal(ActionResult::Refused("강화중에는 분해할 수 없습니다."));
        return;
    }
    if (ShowRefusal(CheckDismantleEquipment(curSelectCombineData.userData->uid))) return;
    if (EquipmentRemovePopup* popup = EquipmentRemovePopup::Inst()) popup->Open(curSelectCombineData);
}

void EquipmentView::RemoveSelected() {
    if (!HasSelection()) return;
    const std::string uid = curSelectCombineData.userData->uid;
    // Checked again because the piece may have changed since ButtonRemove opened the pop-up.
    if (ShowRefusal(CheckDismantleEquipment(uid))) return;
    // The entries and the selection go before the piece is dismantled: removing them reads the uid
    // through their record pointers, which must still be valid then. For the same reason the uid
    // is copied above.
    RemoveCombineData(uid);
    curSelectCombineData = {};
    DismantleEquipment(uid);
    RefreshEquipmentInfo(nullptr);
    RefreshEquipmentScrollView();
    RefreshRightShopView();
    EquipmentsChanged();
}

// Keeps a pointer to the given record, which must therefore outlive the entry. A piece without
// table data or with a uid already listed is skipped, and the grid shows a new one only after its
// next rebuild.
void EquipmentView::AddCombineData(UserInventoryDatabase::UserEquipmentData& userData) {
    const EquipmentData* data = ItemDatabaseResoucesLoad::Inst().FindEquipmentData(userData.idx);
    if (data && !FindEquipmentCombineData(userData.uid)) equipmentCombineDatas.push_back({&userData, data});
}

void EquipmentView::RemoveCombineData(const std::string& uid) {
    std::erase_if(equipmentCombineDatas,
                  [&](const EquipmentCombineData& entry) { return entry.userData->uid == uid; });
    std::erase_if(equipmentSortCombineDatas,
                  [&](const EquipmentCombineData& entry) { return entry.userData->uid == uid; });
}

// The result points into equipmentCombineDatas and is valid only until that list is next changed.
const EquipmentCombineData* EquipmentView::FindEquipmentCombineData(const std::string& uid) const {
    for (const EquipmentCombineData& entry : equipmentCombineDatas)
        if (entry.userData->uid == uid) return &entry;
    return nullptr;
}

// The rebuild comes first so that a newly gained piece can be found. An unknown uid leaves the
// earlier selection, and the panel opens on that if there is one.
void EquipmentView::OpenUpgradeFor(const std::string& uid) {
    RefreshEquipmentScrollView();
    if (const EquipmentCombineData* entry = FindEquipmentCombineData(uid)) RefreshEquipmentInfo(entry);
    RefreshView(2);
}

void EquipmentView::BuyLot(const std::string& lotName, int count) {
    const LotData* lot = LotDatabaseStaticJson::Inst().FindLot(lotName);
    if (!lot) return;
    LotResult result = ravenmark::BuyLot(*lot, count, Engine::Current().random());
    // A result that shows no refusal but is not done stops here too, so the refreshes below follow
    // only a completed purchase.
    if (ShowRefusal(result.action) || !result.action.done()) return;
    if (refreshAllMoneys) refreshAllMoneys();
    if (openLotResult) openLotResult(result.records, GameDataType::Equipment);
    RefreshView(1);
    EquipmentsChanged();
}

void EquipmentView::EquipmentsChanged() {
    if (onEquipmentsChanged) onEquipmentsChanged();
}

// A widget pointer added to this class needs its own line here, or it would keep pointing at the
// object from before the remap.
void EquipmentView::RemapReferences(const ObjectRemap& remap) {
    ToggleViewBase::RemapReferences(remap);
    remap.Apply(curSelectContentItem);
    remap.Apply(grid);
    details.RemapReferences(remap);
    for (LabeledButton* button : {&unequipButton, &removeButton})
        remap.Apply(button->button), remap.Apply(button->face), remap.Apply(button->label);
    for (LabeledButton& button : toggleButtons)
        remap.Apply(button.button), remap.Apply(button.face), remap.Apply(button.label);
    remap.Apply(shopPanel);
    remap.Apply(lotButtonRoot);
    for (Text*& text : scrollCountTexts)
        remap.Apply(text);
    remap.Apply(storedCountText);
    remap.Apply(upgradeView);
}

}  // namespace ravenmark
