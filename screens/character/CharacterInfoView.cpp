/*
 * Runs the character screen: a filtered roster list, the selected character in the centre and four
 * tabs on the right. The roster lives in CharacterCombineList::Shared(), and
 * RefreshCharacterScrollView copies the part to show into characterSortCombineDatas, which the
 * entry numbers refer to. RefreshCharacterInfo sets the selection and redraws what depends on it.
 * curSelectRightToggleNum decides what a press on an entry means: select it on tab 1, offer it as
 * a sacrifice on tabs 2 and 3. A roster change therefore updates the shared list first and
 * rebuilds the grid afterwards.
 */
#include "screens/character/CharacterInfoView.h"

#include <algorithm>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/GameData.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "foundation/presentation/ColorSystem.h"
#include "player/CharacterDismantle.h"
#include "player/CharacterLock.h"
#include "player/CharacterTranscendence.h"
#include "player/CharacterUpgrade.h"
#include "player/GrantNotice.h"
#include "player/UserInventoryDatabase.h"
#include "screens/character/CenterCharacterTranscendenceView.h"
#include "screens/character/CenterCharacterUpgradeView.h"
#include "screens/character/CharacterContentItemChild.h"
#include "screens/character/RightCharacterPlacePopup.h"
#include "screens/character/RightCharacterRemovePopup.h"
#include "screens/equipment/LeftEquipmentListView.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;
// Subscribing and unsubscribing must use the same key, so both take it from here.
constexpr const char* kGrantListenerKey = "CharacterInfoView";
// Filter 1 keeps every character, filter k the element k - 2, named as on every other screen.
std::string FilterKey(int k) {
    // Filter 3, for example, is named after the element of value 1.
    return k == 1 ? "filter_all" : ElementNameKey(static_cast<ElementType>(k - 2));
}
const char* const kRightTabKeys[CharacterInfoView::kRightTabCount] = {
    "ui_character_info", "ui_character_upgrade", "ui_character_transcendence", "Equipment"};

// enabledText picks the label colour of a selected button: the tabs pass true for textGrayEnable,
// the filters false for white. Unselected buttons look the same in both rows.
void SetTabLook(const LabeledButton& button, bool selected, bool enabledText) {
    const ColorSystem* colors = ColorSystem::Inst();
    if (!colors) return;
    button.face->color = selected ? colors->buttonGrayBackEnable : colors->buttonGrayBackDisable;
    button.label->color =
        selected ? (enabledText ? colors->textGrayEnable : Color::White()) : colors->textGrayDisable;
}

}  // namespace

void CharacterInfoView::BuildView(ViewBuilder& self) {
    // A tab view: it fills the home screen's band between the bars.
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();

    // The list: filters over a grid of entries.
    for (int k = 1; k <= kFilterCount; ++k) {
        ViewBuilder at =
            root.Child("ButtonSort" + std::to_string(k)).Size(92, 64).At(-884 + 98 * (k - 1), 386);
        filterButtons.push_back(AddSecondaryButton(
            at, [this, k] { ButtonChangeCharacterListSortType(k); }, FilterKey(k)));
        filterButtons.back().label->fontSize = 22;
    }
    characterList = IconGrid::Build(root, "CharacterList", {-590, -40}, {700, 760}, 4, 150);
    characterList->refreshCell = [this](IconCell& cell, int k) {
        auto* item = cell.gameObject()->GetComponent<CharacterContentItemChild>();
        // The component is added on a cell's first draw and reused later. Its cell pointer is set
        // before Refresh, which draws into that cell.
        if (!item) {
            item = cell.gameObject()->AddComponent<CharacterContentItemChild>();
            item->cell = &cell;
        }
        item->Refresh(k);
    };
    // The grid reports a number, which is turned back into the item on that cell; a cell that does
    // not exist or has no item yet ignores the press.
    characterList->onCellClick = [this](int k) {
        if (IconCell* cell = characterList->Cell(k))
            if (auto* item = cell->gameObject()->GetComponent<CharacterContentItemChild>())
                item->ButtonClick();
    };

    BuildCenter(root);

    for (int k = 1; k <= kRightTabCount; ++k) {
        ViewBuilder at =
            root.Child("ButtonRightToggle" + std::to_string(k)).Size(170, 64).At(283 + 185 * (k - 1), 386);
        rightTabButtons.push_back(AddSecondaryButton(
            at, [this, k] { ButtonRightToggleClick(k); }, kRightTabKeys[k - 1]));
        rightTabButtons.back().label->fontSize = 26;  // "Transcend" and "Equipment" on one line
    }
    BuildRightInfo(root);

    ViewBuilder equipment = root.Child("EquipmentList").Size(740, 770).At(560, -40);
    equipment.AddImage(style::kPanelSprite, style::kPanelColor);
    equipmentListObj = equipment.object();
    equipmentList = IconGrid::Build(equipment, "EquipmentGrid", {0, 0}, {720, 750}, 4, 150);
    equipmentList->refreshCell = [](IconCell& cell, int k) {
        const auto& pieces = UserInventoryDatabase::Inst().equipments;
        // Entry numbers start at 1, so entry 1 is the container's first piece. The iterator is
        // valid only while k is within the count that RefreshEquipmentList set from the same
        // container.
        auto it = std::next(pieces.begin(), k - 1);
        const EquipmentData* data = ItemDatabaseResoucesLoad::Inst().FindEquipmentData(it->idx);
        const ColorSystem* colors = ColorSystem::Inst();
        // A piece whose definition is not found gets the secondary colour and no picture, but
        // still shows its upgrade count and its lock and placed marks.
        cell.Clear(colors && data ? colors->GetGradeColor(data->gradeType) : style::kSecondaryColor);
        if (data) cell.SetPicture(data->iconSprite, IconCell::Layout::Item);
        cell.bottomText->text = "+" + std::to_string(it->upgrade);
        cell.lockMark->SetActive(it->isLocked);
        cell.placedMark->SetActive(!it->equipedCharacterUId.empty());
    };

    // Both growth panels stretch over this one area, so at most one of them should be open;
    // OnRightToggle closes one before it opens the other.
    ViewBuilder panels = root.Child("GrowthPanels").Size(1180, 852).At(350, -18);
    upgradePanel = panels.Child("CenterCharacterUpgradeView")
                       .Stretch()
                       .object()
                       ->AddComponent<CenterCharacterUpgradeView>();
    transcendencePanel = panels.Child("CenterCharacterTranscendenceView")
                             .Stretch()
                             .object()
                             ->AddComponent<CenterCharacterTranscendenceView>();
}

void CharacterInfoView::OnViewAwake() {
    // Characters granted anywhere (stage drops, shop packs, lots) join the list.
    CharacterGrantNotice::Subscribe(kGrantListenerKey, [](UserCharacterDatabase::UserCharacterData& data) {
        if (CharacterInfoView* view = CharacterInfoView::Inst()) view->AddCombineData(data);
    });
}

void CharacterInfoView::OnDestroy() {
    // The key is shared by all instances, so only the current one may unsubscribe. Otherwise
    // destroying a second view would silence the one in use.
    if (CharacterInfoView::Inst() == this) CharacterGrantNotice::Unsubscribe(kGrantListenerKey);
}

// Puts the screen into its starting state. The widgets and both panels must exist by now, since
// they are used without null checks.
void CharacterInfoView::LateStart() {
    curCenterIconObj->gameObject()->SetActive(false);
    HideSkillInfo();
    moreStatsObj->SetActive(false);
    centerInfo->SetActive(true);
    equipmentListObj->SetActive(false);
    upgradePanel->Close();
    transcendencePanel->Close();
    if (auto* place = RightCharacterPlacePopup::Inst()) place->Close();
    if (auto* remove = RightCharacterRemovePopup::Inst()) remove->Close();
    // The shared roster is rebuilt before the filter is applied, because the shown list is copied
    // from it; the first shown entry can be selected only after that.
    RefreshCombineData();
    ButtonChangeCharacterListSortType(curSelectSortNum);
    for (int k = 1; k <= kRightTabCount; ++k)
        SetTabLook(rightTabButtons[k - 1], k == curSelectRightToggleNum, true);
    if (!characterSortCombineDatas.empty()) RefreshCharacterInfo(characterSortCombineDatas.front());
}

// The root is shown last, after the selection and the list are up to date.
void CharacterInfoView::ActiveAction() {
    RefreshCharacterView();
    RefreshCharacterScrollView();
    rootView->SetActive(true);
}

void CharacterInfoView::InactiveAction() {
    rootView->SetActive(false);
    // The centre icon is switched off separately from the root; OnRightToggle turns it on again
    // when a character is selected and its tab shows the centre.
    curCenterIconObj->gameObject()->SetActive(false);
    HideSkillInfo();
}

void CharacterInfoView::RefreshCharacterView() {
    if (curSelectCombineData) {
        // The entry may have left the list (consumed elsewhere): fall back to the first listed.
        if (auto found = FindCharacterCombineData(curSelectCombineData->userData->uid))
            RefreshCharacterInfo(*found);
        else
            curSelectCombineData.reset();
    }
    const auto& entries = CharacterCombineList::Shared().characterCombineDatas;
    // The fallback comes from the whole roster, not the filtered list, so the selected character
    // may be one the current filter hides. An empty roster leaves nothing selected.
    if (!curSelectCombineData && !entries.empty()) RefreshCharacterInfo(entries.front());
    // Each activation returns to tab 1, which closes both growth panels and so drops the
    // sacrifices chosen in them.
    OnRightToggle(1);
}

void CharacterInfoView::RefreshCombineData() {
    CharacterCombineList::Shared().RefreshCombineData();
}

// Adds to the shared roster without redrawing the grid; the character appears at the next
// RefreshCharacterScrollView. A failed add is written to the log with the character's idx.
void CharacterInfoView::AddCombineData(UserCharacterDatabase::UserCharacterData& userData) {
    if (!CharacterCombineList::Shared().AddCombineData(userData))
        Engine::Current().log().Write("CharacterInfoView: no character " + std::to_string(userData.idx));
}

void CharacterInfoView::RemoveCombineData(const CharacterCombineData& entry) {
    CharacterCombineList::Shared().RemoveCombineData(entry.userData);
}

std::optional<CharacterCombineData> CharacterInfoView::FindCharacterCombineData(
    const std::string& uid) const {
    // The entry is returned as a copy, so the caller does not hold a pointer into the roster's own
    // storage when that list changes.
    if (const CharacterCombineData* entry = CharacterCombineList::Shared().FindCharacterCombineData(uid))
        return *entry;
    return std::nullopt;
}

// Also called by LateStart with the stored number, to give the buttons their first look and fill
// the list.
void CharacterInfoView::ButtonChangeCharacterListSortType(int num) {
    HideSkillInfo();
    curSelectSortNum = num;
    for (int k = 1; k <= kFilterCount; ++k)
        SetTabLook(filterButtons[k - 1], k == num, false);
    RefreshCharacterScrollView();
}

// Rebuilds the list in two steps: the element filter first, then, on the two growth tabs, the
// removal of characters that cannot be a sacrifice for the selected one. It must run again
// whenever the filter, the tab, the selection on a growth tab or the roster changes.
void CharacterInfoView::RefreshCharacterScrollView() {
    characterSortCombineDatas = CharacterCombineList::Shared().Filtered(curSelectSortNum);
    if (curSelectCombineData && (curSelectRightToggleNum == 2 || curSelectRightToggleNum == 3)) {
        const auto& target = *curSelectCombineData->userData;
        // The predicate is true for the entries to drop, hence the negated candidate checks; each
        // tab has its own rule.
        std::erase_if(characterSortCombineDatas, [&](const CharacterCombineData& entry) {
            return curSelectRightToggleNum == 2 ? !IsUpgradeSacrificeCandidate(target, *entry.userData)
                                                : !IsTranscendenceSacrificeCandidate(target, *entry.userData);
        });
    }
    // After the rebuild a cell may show another character, so the remembered item is dropped
    // before the count is set.
    curSelectContentItem = nullptr;
    characterList->SetCount(static_cast<int>(characterSortCombineDatas.size()));
}

// The mark means the selection on tab 1 and a chosen sacrifice on tabs 2 and 3, so changing tabs
// changes the marks without any stored flag per entry.
bool CharacterInfoView::IsMarked(const CharacterCombineData& entry) const {
    switch (curSelectRightToggleNum) {
        case 1:
            return curSelectCombineData && curSelectCombineData->userData == entry.userData;
        case 2:
            return upgradePanel->IsChosen(entry);
        case 3:
            return transcendencePanel->IsChosen(entry);
        default:
            return false;
    }
}

CharacterContentItemChild* CharacterInfoView::ListedItem(const std::string& uid) const {
    for (int k = 1; k <= characterList->count(); ++k) {
        IconCell* cell = characterList->Cell(k);
        // The grid can return no cell for a number, and a cell may not have drawn an entry yet;
        // both are skipped. A character that no cell shows gives null.
        auto* item = cell ? cell->gameObject()->GetComponent<CharacterContentItemChild>() : nullptr;
        if (item && item->data.userData && item->data.userData->uid == uid) return item;
    }
    return nullptr;
}

void CharacterInfoView::OnClickEntry(CharacterContentItemChild& item) {
    HideSkillInfo();
    switch (curSelectRightToggleNum) {
        case 1: {
            // The earlier item is remembered before the selection changes, then redrawn afterwards
            // so that it loses its mark. If it is the pressed item, the one redraw is enough.
            CharacterContentItemChild* previous = curSelectContentItem;
            RefreshCharacterInfo(item.data);
            item.Refresh(item.entryNum);
            if (previous && previous != &item) previous->Refresh(previous->entryNum);
            break;
        }
        case 2:
            // Several sacrifices can be chosen here, so a press changes the mark of the pressed
            // entry alone and no earlier item needs a redraw.
            upgradePanel->OnSelectSacrificeCharacter(item.data, &item);
            item.Refresh(item.entryNum);
            break;
        case 3: {
            // The transcendence tab has a single slot, so a new choice also unmarks the old one.
            // The old item must be read before the call, which overwrites it.
            CharacterContentItemChild* previous = transcendencePanel->selectSacrificeContentItem;
            transcendencePanel->OnSelectSacrificeCharacter(item.data, &item);
            item.Refresh(item.entryNum);
            if (previous && previous != &item) previous->Refresh(previous->entryNum);
            break;
        }
        default:
            break;
    }
}

void CharacterInfoView::RefreshCharacterInfo(const CharacterCombineData& entry) {
    // Stored first, because the refreshes below take the character from curSelectCombineData, not
    // from a parameter.
    curSelectCombineData = entry;
    prevSelectSkillInfoNum = 0;
    RefreshCenterIcon();
    RefreshSkills();
    RefreshEquipments();
    RefreshRightInfo();
    // An open placement popup follows the new selection; a closed one is left alone.
    if (auto* place = RightCharacterPlacePopup::Inst(); place && place->IsActive()) place->RefreshView();
}

void CharacterInfoView::ButtonRightToggleClick(int num) {
    // Pressing the open tab does nothing. Running OnRightToggle again would reopen a growth panel,
    // and its Open drops the chosen sacrifices.
    if (num == curSelectRightToggleNum) return;
    OnRightToggle(num);
}

void CharacterInfoView::OnRightToggle(int num) {
    HideSkillInfo();
    // Set before the panels open or close, since the entries they redraw ask IsMarked, which
    // depends on the tab number.
    curSelectRightToggleNum = num;
    for (int k = 1; k <= kRightTabCount; ++k)
        SetTabLook(rightTabButtons[k - 1], k == num, true);
    if (auto* place = RightCharacterPlacePopup::Inst()) place->Close();
    characterList->gameObject()->SetActive(num != 4);
    equipmentListObj->SetActive(num == 4);
    rightInfo->SetActive(num == 1);
    moreStatsObj->SetActive(false);
    if (num == 2) {
        // The other panel is closed first, which also forgets its sacrifices and leaves the shared
        // area to the one being opened.
        transcendencePanel->Close();
        upgradePanel->Open();
    } else if (num == 3) {
        upgradePanel->Close();
        transcendencePanel->Open();
    } else {
        upgradePanel->Close();
        transcendencePanel->Close();
    }
    if (num == 4) {
        RefreshEquipmentList();
    } else if (auto* list = LeftEquipmentListView::Inst()) {
        list->Close();
    }
    const bool centreShown = num == 1 || num == 4;
    centerInfo->SetActive(centreShown);
    // The icon needs both a tab that shows the centre and a selected character, so it stays hidden
    // when the roster is empty.
    curCenterIconObj->gameObject()->SetActive(centreShown && curSelectCombineData);
    // The list is rebuilt last: going from tab 1 to tab 2, for example, narrows it to the upgrade
    // candidates for the selected character.
    RefreshCharacterScrollView();
}

void CharacterInfoView::RefreshEquipmentList() {
    // When the separate equipment list exists it is opened instead, and the grid built here keeps
    // its old count.
    if (auto* list = LeftEquipmentListView::Inst()) return list->Open();
    equipmentList->SetCount(static_cast<int>(UserInventoryDatabase::Inst().equipments.size()));
}

void CharacterInfoView::ButtonOpenCharacterPlacePopup() {
    HideSkillInfo();
    if (!curSelectCombineData) return;
    // The tab change comes before opening, because OnRightToggle closes the placement popup.
    if (curSelectRightToggleNum != 1) OnRightToggle(1);
    if (auto* place = RightCharacterPlacePopup::Inst()) place->Open();
}

void CharacterInfoView::ButtonOpenCharacterRemovePopup() {
    HideSkillInfo();
    if (!curSelectCombineData) return;
    // Checked before the popup opens, so a refusal is shown at once. Nothing is dismantled here;
    // that happens in RemoveSelectedCharacter.
    ActionResult check = CheckDismantleCharacter(curSelectCombineData->userData->uid);
    if (check.refused()) {
        if (auto* popup = SimpleTextPopupView::Inst()) popup->OpenText(check.message, check.positive);
        return;
    }
    if (!check.done()) return;
    if (curSelectRightToggleNum != 1) OnRightToggle(1);
    if (auto* remove = RightCharacterRemovePopup::Inst()) remove->Open();
}

void CharacterInfoView::RemoveSelectedCharacter() {
    if (!curSelectCombineData) return;
    // A copy is needed because the selection is reset before the method is finished with the
    // removed character's place in the list.
    const CharacterCombineData removed = *curSelectCombineData;
    auto listed = std::find_if(characterSortCombineDatas.begin(), characterSortCombineDatas.end(),
                               [&](const auto& entry) { return entry.userData == removed.userData; });
    // The place is taken before dismantling, while the entry is still listed. A character hidden
    // by the filter gives -1, which the clamp below turns into 0, the first entry.
    const long position = listed == characterSortCombineDatas.end()
                              ? -1
                              : static_cast<long>(listed - characterSortCombineDatas.begin());
    ActionResult result = DismantleCharacter(removed.userData->uid);
    if (result.refused()) {
        if (auto* popup = SimpleTextPopupView::Inst()) popup->OpenText(result.message, result.positive);
        return;
    }
    if (!result.done()) return;
    RemoveCombineData(removed);
    // The selection is cleared before the list is rebuilt, because RefreshCharacterScrollView
    // reads the selected character on the growth tabs.
    curSelectCombineData.reset();
    RefreshCharacterScrollView();
    // The entry now at the removed one's place, or the one before it past the end. When the
    // filtered list is empty (the removed character was the only one of its element), the
    // selection falls to the first character of the whole roster.
    const long count = static_cast<long>(characterSortCombineDatas.size());
    // With five entries, removing index 4 leaves a count of 4 and selects index 3, while removing
    // index 2 selects the entry that moved into index 2.
    if (count > 0)
        RefreshCharacterInfo(characterSortCombineDatas[std::clamp(position, 0L, count - 1)]);
    else if (const auto& entries = CharacterCombineList::Shared().characterCombineDatas; !entries.empty())
        RefreshCharacterInfo(entries.front());
    // The rebuild above ran with nothing selected, so the cells are drawn once more to mark the
    // new selection.
    characterList->Refresh();
}

void CharacterInfoView::ButtonCharacterLock() {
    HideSkillInfo();
    if (!curSelectCombineData) return;
    ToggleCharacterLock(curSelectCombineData->userData->uid);
    RefreshRightInfo();
    // The selected character may have no remembered item, for instance when the filter hides it;
    // then the information panel alone is refreshed.
    if (curSelectContentItem) curSelectContentItem->Refresh(curSelectContentItem->entryNum);
}

void CharacterInfoView::ButtonCharacterMoreStats() {
    HideSkillInfo();
    moreStatsObj->SetActive(!moreStatsObj->activeSelf());
}

void CharacterInfoView::ButtonEquipmentInfo(int num) {
    HideSkillInfo();
    // The slot number is stored before the callback runs, so code reached through it can already
    // read the chosen slot.
    curSelectCenterEquipmentNum = num;
    if (openEquipmentInfo) openEquipmentInfo(num);
}

void CharacterInfoView::RefreshMoneys() const {
    if (refreshAllMoneys) refreshAllMoneys();
}

// 1 gives green, -1 gives red, and any other value, 0 included, gives white.
std::string CharacterInfoView::GetStatColor(int lowHigh) {
    if (lowHigh == 1) return "#00FF00";
    if (lowHigh == -1) return "#FF0000";
    return "#FFFFFF";
}

void CharacterInfoView::RemapReferences(const ObjectRemap& remap) {
    ToggleViewBase::RemapReferences(remap);
    remap.Apply(characterList);
    remap.Apply(centerInfo);
    remap.Apply(curCenterIconObj);
    remap.Apply(rightInfo);
    remap.Apply(moreStatsObj);
    remap.Apply(equipmentListObj);
    remap.Apply(upgradePanel);
    remap.Apply(transcendencePanel);
}

}  // namespace ravenmark
