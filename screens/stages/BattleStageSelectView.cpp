/*
 * Runs the screen on which a stage, a character deck and a relic deck are chosen for one battle
 * mode, and starts the battle. Open takes the mode from BattleSelectView and looks up the stage
 * last selected for it; choices are then written to the player databases and the affected parts
 * redrawn from there. Picking a slot swaps the stage list for a character or relic pop-up, and the
 * choice comes back through OnPlacementCharacter or OnPlacementRelic. ButtonStartBattleMode checks
 * the choice, closes the menus and hands mode and stage to BattleModeView.
 */
#include "screens/stages/BattleStageSelectView.h"

#include "battle/BattleModeView.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "player/CharacterPlacement.h"
#include "player/StageStartRules.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "screens/common/CharacterCell.h"
#include "screens/home/HomeView.h"
#include "screens/loot/DropLootInfoIcon.h"
#include "screens/stages/BattleSelectView.h"
#include "screens/stages/LeftStageCharacterListPopup.h"
#include "screens/stages/LeftStageRelicListPopup.h"
#include "ui/BackView.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/IconGrid.h"

namespace ravenmark {
namespace {

// Falls back to default colours when no ColorSystem exists, so callers need no null check. The
// fallback is static because a reference to it is returned.
const ColorSystem& Colors() {
    static const ColorSystem fallback;
    return ColorSystem::Inst() ? *ColorSystem::Inst() : fallback;
}

void ShowText(const std::string& text, bool positive) {
    if (SimpleTextPopupView* popup = SimpleTextPopupView::Inst()) popup->OpenText(text, positive);
}

void PaintDeckButton(const LabeledButton& button, bool selected) {
    const ColorSystem& colors = Colors();
    button.face->color = selected ? colors.buttonGrayBackEnable : colors.buttonGrayBackDisable;
    button.label->color = selected ? colors.textGrayEnable : colors.textGrayDisable;
}

UserBattleModeDatabase& Progress() {
    return UserBattleModeDatabase::Inst();
}

}  // namespace

void BattleStageSelectView::Open() {
    BaseViewEscapeStatic::Open();
    const BattleSelectView* modes = BattleSelectView::Inst();
    // Copied once per opening; later changes to the tab's own selection do not reach this screen
    // until it opens again.
    curBattleModeType = modes ? modes->curSelectBattleModeType : BattleModeType::Adventure;
    // A mode without stage records opens on empty stage information; starting is refused.
    curSelectStageData = BattleStageDatabaseResourcesLoad::Inst().FindStageData(
        curBattleModeType, Progress().GetSelectedStageNum(curBattleModeType));
    // The cast to an unsigned type turns a negative mode into a huge number, so the single
    // comparison below rejects values on either side of the list.
    const size_t mode = static_cast<size_t>(ToInt(curBattleModeType));
    titleText->text = mode < modeLabelKeys_.size() ? Localize(modeLabelKeys_[mode]) : "";
    // Restores the starting layout, stage list visible and both pop-ups closed, before the parts
    // are redrawn.
    stageList->gameObject()->SetActive(true);
    if (auto* popup = LeftStageCharacterListPopup::Inst()) popup->Close();
    if (auto* popup = LeftStageRelicListPopup::Inst()) popup->Close();
    RefreshView();
}

void BattleStageSelectView::Close() {
    BaseViewEscapeStatic::Close();
    // The stage list is switched separately from the view, so it has to be hidden here and shown
    // again in Open.
    stageList->gameObject()->SetActive(false);
    if (BattleSelectView* modes = BattleSelectView::Inst()) modes->OpenBattleListRoot();
}

void BattleStageSelectView::RefreshView() {
    RefreshStageList();
    RefreshDeckButtons();
    RefreshPlaceCharacterSlot();
    RefreshRelicDeckButtons();
    RefreshPlaceRelicSlot();
    RefreshStageInfo();
}

// Stage list.

void BattleStageSelectView::RefreshStageList() {
    const auto& stages = BattleStageDatabaseResourcesLoad::Inst().stageDatas;
    const auto found = stages.find(curBattleModeType);
    // A mode without an entry in the stage table gets an empty list.
    stageList->SetCount(found == stages.end() ? 0 : static_cast<int>(found->second.size()));
}

void BattleStageSelectView::RefreshStageEntry(IconCell& cell, int num) const {
    // The highest stage number is the next one to play: if it is 12, then 12 can be chosen and 13
    // onwards are blinded.
    const bool blinded = num > Progress().GetBattleModeHighestStageNum(curBattleModeType);
    // Clearing comes first because the lines after it set the cell's content on top of the cleared
    // state.
    cell.Clear(Colors().buttonGrayBackEnable);
    cell.centerText->text = std::to_string(num);
    cell.blind->SetActive(blinded);
    cell.lockMark->SetActive(blinded);
    cell.selectMark->SetActive(!blinded && num == Progress().GetSelectedStageNum(curBattleModeType));
}

void BattleStageSelectView::OnStageEntryClick(int num) {
    if (num > Progress().GetBattleModeHighestStageNum(curBattleModeType)) return;  // blinded
    // Has to be read before OnStageSelect overwrites it. Going from stage 5 to 8 redraws cell 8 to
    // gain the mark and cell 5 to lose it.
    const int previous = Progress().GetSelectedStageNum(curBattleModeType);
    OnStageSelect(num);
    stageList->RefreshCell(num);
    stageList->RefreshCell(previous);
}

// Stores the selection without testing whether the stage is unlocked; OnStageEntryClick does that
// first. The grid is not redrawn here, only the information panel.
void BattleStageSelectView::OnStageSelect(int num) {
    Progress().SetStageNum(curBattleModeType, num);
    curSelectStageData = BattleStageDatabaseResourcesLoad::Inst().FindStageData(curBattleModeType, num);
    RefreshStageInfo();
}

void BattleStageSelectView::RefreshStageInfo() {
    const StageData* stage = curSelectStageData;
    // Visits every icon, not every reward, so leftovers from the previous stage are replaced: with
    // two rewards and five icons, the last three receive null. Rewards beyond the number of icons
    // are not shown.
    auto fill = [](std::vector<DropLootInfoIcon*>& icons, const std::vector<DropLootRef>* loot,
                   bool rewarded) {
        for (size_t i = 0; i < icons.size(); ++i)
            icons[i]->InitLootInfo(loot && i < loot->size() ? (*loot)[i] : nullptr, rewarded);
    };
    // With no stage the panel is emptied completely, so nothing of an earlier stage stays visible.
    if (!stage) {
        stageTitleText->text.clear();
        coinText->text.clear();
        expText->text.clear();
        fill(rewardIcons, nullptr, false);
        fill(firstClearRewardIcons, nullptr, false);
        return;
    }
    const ValueDatabaseStaticJson& values = ValueDatabaseStaticJson::Inst();
    stageTitleText->text = FormatText(Localize("stage_title"), stage->stageNum);
    // Coins and experience depend on the stage's level, which is a separate field from the stage
    // number in the title.
    coinText->text = std::to_string(values.GetStageCoin(curBattleModeType, stage->level));
    expText->text = FormatText(Localize("stage_exp"), values.GetStageExp(curBattleModeType, stage->level));
    fill(rewardIcons, &stage->dropLootDatas, false);
    // The first-clear rewards of a stage already cleared are marked as earned.
    fill(firstClearRewardIcons, &stage->firstClearDropLootDatas,
         Progress().GetBattleModeClearedStageNum(curBattleModeType) >= stage->stageNum);
}

// Decks and slots.

void BattleStageSelectView::RefreshDeckButtons() {
    // Stored deck numbers start at 0, matching the button index, while the press handlers receive
    // numbers from 1.
    for (int i = 0; i < kDeckCount; ++i)
        PaintDeckButton(deckButtons[i], i == Progress().GetSelectedDeckNum(curBattleModeType));
}

void BattleStageSelectView::RefreshRelicDeckButtons() {
    for (int i = 0; i < kDeckCount; ++i)
        PaintDeckButton(relicDeckButton[i], i == Progress().GetSelectedRelicDeckNum(curBattleModeType));
}

void BattleStageSelectView::ButtonDeckSelect(int num) {
    // Pressing the current deck or passing a number out of range changes nothing. Button 3 is
    // stored as deck 2.
    if (num - 1 == Progress().GetSelectedDeckNum(curBattleModeType) || num < 1 || num > kDeckCount) return;
    Progress().SetDeckNum(curBattleModeType, num - 1);
    RefreshDeckButtons();
    // The slots show the selected deck's characters, so they are redrawn after the new number is
    // stored.
    RefreshPlaceCharacterSlot();
}

void BattleStageSelectView::ButtonRelicDeckSelect(int num) {
    if (num - 1 == Progress().GetSelectedRelicDeckNum(curBattleModeType) || num < 1 || num > kDeckCount)
        return;
    // The relic deck is selected independently of the character deck, and only the relic parts are
    // redrawn.
    Progress().SetRelicDeckNum(curBattleModeType, num - 1);
    RefreshRelicDeckButtons();
    RefreshPlaceRelicSlot();
}

void BattleStageSelectView::RefreshPlaceCharacterSlot() {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    const auto& uids = roster.GetDeckCharacterUids(curBattleModeType);
    for (int i = 0; i < kCharacterSlotCount; ++i) {
        IconCell& slot = *placeObjs[i];
        // The deck's list may be shorter than the row of slots; a missing entry is treated like an
        // empty uid.
        const std::string uid = i < static_cast<int>(uids.size()) ? std::string(uids[i]) : std::string();
        const UserCharacterDatabase::UserCharacterData* character =
            uid.empty() ? nullptr : roster.FindCharacterData(uid);
        const GameData* gameData =
            character ? CharacterDatabaseStaticJson::Inst().FindOfIdx(character->idx) : nullptr;
        // One test covers every way a slot can be empty: no uid, a uid the roster does not know,
        // or a character without game data.
        if (!gameData) {
            slot.Clear(Colors().buttonGrayBackEnable);
            slot.emptyMark->SetActive(true);
        } else {
            DrawCharacterCell(slot, *character, *gameData);
            slot.topText->text = GradeUpgradeText(*character, *gameData);
        }
        // curSelectPlaceNum counts from 1 and 0 means no slot is chosen, so at 0 no slot is
        // marked.
        slot.selectMark->SetActive(i + 1 == curSelectPlaceNum);
    }
}

void BattleStageSelectView::RefreshPlaceRelicSlot() {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const std::vector<int32_t>& idxs = inventory.GetRelicPlaceIdxs(curBattleModeType);
    for (int i = 0; i < kRelicSlotCount; ++i) {
        IconCell& slot = *relicPlaceObjs[i];
        // A missing place becomes -1, and any negative index is read as an empty slot.
        const int idx = i < static_cast<int>(idxs.size()) ? idxs[i] : -1;
        const UserInventoryDatabase::UserRelicData* relic = idx < 0 ? nullptr : inventory.FindRelicData(idx);
        // Looked up only for a relic the player owns, so a non-null gameData also guarantees that
        // relic can be dereferenced below.
        const RelicData* gameData = relic ? ItemDatabaseResoucesLoad::Inst().FindRelicsData(idx) : nullptr;
        if (!gameData) {
            slot.Clear(Colors().buttonGrayBackEnable);
            slot.emptyMark->SetActive(true);
        } else {
            slot.Clear(Colors().relicColor);
            slot.SetPicture(gameData->iconSprite, IconCell::Layout::Item);
            slot.bottomText->text = "+" + std::to_string(relic->count);
        }
        slot.selectMark->SetActive(i + 1 == curSelectRelicPlaceNum);
    }
}

// Acts as a toggle: pressing the chosen slot again drops the choice and brings the stage list
// back, while another slot moves the choice and opens the character pop-up.
void BattleStageSelectView::ButtonPlacedCharacterSelect(int num) {
    LeftStageCharacterListPopup* characters = LeftStageCharacterListPopup::Inst();
    if (num == curSelectPlaceNum) {
        ResetPlacedCharacterList();
        if (characters) characters->Close();
        return;
    }
    curSelectPlaceNum = num;
    if (characters) characters->Open();
    if (auto* relics = LeftStageRelicListPopup::Inst()) relics->Close();
    // Comes after both pop-up calls, so the list ends up hidden even if one of them shows it.
    stageList->gameObject()->SetActive(false);
    RefreshPlaceCharacterSlot();
}

// The relic counterpart of ButtonPlacedCharacterSelect, with its own chosen number and with the
// roles of the two pop-ups exchanged.
void BattleStageSelectView::ButtonPlacedRelicSelect(int num) {
    LeftStageRelicListPopup* relics = LeftStageRelicListPopup::Inst();
    if (num == curSelectRelicPlaceNum) {
        ResetPlacedRelicList();
        if (relics) relics->Close();
        return;
    }
    curSelectRelicPlaceNum = num;
    if (auto* characters = LeftStageCharacterListPopup::Inst()) characters->Close();
    if (relics) relics->Open();
    stageList->gameObject()->SetActive(false);
    RefreshPlaceRelicSlot();
}

// Returns to the state with no slot chosen. The redraw comes last so that the mark disappears from
// the old slot.
void BattleStageSelectView::ResetPlacedCharacterList() {
    curSelectPlaceNum = 0;
    stageList->gameObject()->SetActive(true);
    RefreshPlaceCharacterSlot();
}

void BattleStageSelectView::ResetPlacedRelicList() {
    curSelectRelicPlaceNum = 0;
    stageList->gameObject()->SetActive(true);
    RefreshPlaceRelicSlot();
}

void BattleStageSelectView::OnPlacementCharacter(const std::string& uid) {
    // The chosen slot counts from 1, whereas placement expects it from 0: slot 1 is passed as 0.
    const ActionResult placed =
        PlaceCharacter(Progress().GetSelectedDeckNum(curBattleModeType), curSelectPlaceNum - 1, uid);
    if (placed.refused()) ShowText(placed.message, placed.positive);
    // Any result that is not done stops here, with or without a message, and the slot stays chosen
    // for another try.
    if (!placed.done()) return;  // the pop-up stays open
    ResetPlacedCharacterList();
    if (auto* characters = LeftStageCharacterListPopup::Inst()) characters->Close();
}

void BattleStageSelectView::OnPlacementRelic(int idx) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const int slot = curSelectRelicPlaceNum - 1;
    // With no slot chosen the number is 0, which gives -1, and nothing is placed or saved.
    if (slot < 0) return;
    inventory.PlacementRelic(Progress().GetSelectedRelicDeckNum(curBattleModeType), slot, idx);
    // Saved at once, so the placement does not depend on a later save.
    inventory.Save();
    ResetPlacedRelicList();
    if (auto* relics = LeftStageRelicListPopup::Inst()) relics->Close();
}

// Starting.

void BattleStageSelectView::ButtonStartBattleMode(bool autoOnly) {
    // A refusal leaves the screen open and changes nothing, so the player can correct the choice.
    const ActionResult check = CheckStageStart(curBattleModeType, curSelectStageData);
    if (check.refused()) {
        ShowText(check.message, check.positive);
        return;
    }
    Progress().autoBattleOnly = autoOnly;
    // Closing also brings the mode list back, and the tab that holds it is closed next. The mode
    // and stage members must keep their values through these calls, because InitBattleStage reads
    // them at the end.
    Close();
    if (BattleSelectView* modes = BattleSelectView::Inst()) modes->Close();
    if (HomeView* home = HomeView::Inst()) home->CloseHomeView();
    if (BackView* back = BackView::Inst()) back->OpenBattleBack();
    if (BattleModeView* battle = BattleModeView::Inst())
        battle->InitBattleStage(curBattleModeType, curSelectStageData);
}

// curSelectStageData is left alone because it points at stage data, not at an object of the scene.
void BattleStageSelectView::RemapReferences(const ObjectRemap& remap) {
    BaseViewEscapeStatic::RemapReferences(remap);
    remap.Apply(stageList);
    // Lists the addresses of the members, so the remap changes the stored pointers themselves.
    for (Text** text : {&titleText, &stageTitleText, &coinText, &expText})
        remap.Apply(*text);
    for (auto* icons : {&rewardIcons, &firstClearRewardIcons}) {
        for (DropLootInfoIcon*& icon : *icons)
            remap.Apply(icon);
    }
    for (auto* buttons : {&deckButtons, &relicDeckButton}) {
        for (LabeledButton& button : *buttons)
            button.RemapReferences(remap);
    }
    for (IconCell*& slot : placeObjs)
        remap.Apply(slot);
    for (IconCell*& slot : relicPlaceObjs)
        remap.Apply(slot);
}

}  // namespace ravenmark
