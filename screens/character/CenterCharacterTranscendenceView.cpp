/*
 * Lets the player raise a character's transcendence by one of two routes: sacrificing one chosen
 * copy, or paying with transcendence stones. The base class sets `data` when the tab opens, and
 * the character list passes presses to OnSelectSacrificeCharacter, which keeps at most one
 * sacrifice. RefreshView draws the target, the next step's costs and the slot from that state.
 * Both buttons hand uids to the player code and act on its result; a completed step ends in
 * AfterGrowth, which redraws the screen and this panel.
 */
#include "screens/character/CenterCharacterTranscendenceView.h"

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "player/CharacterTranscendence.h"
#include "screens/character/CharacterCard.h"
#include "screens/character/CharacterContentItemChild.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/character/GrowthPanelParts.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {
// The left half holds the copy route with its costs, slot and button, and the right half the stone
// route. The text and cell pointers set here are used by RefreshView without null checks, so this
// must run before the first refresh.
void CenterCharacterTranscendenceView::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildGrowthPanel(self, "ui_character_transcendence");
    targetCard = IconCell::Build(panel, "TargetCard", 200);
    ViewBuilder(targetCard->gameObject()).At(-420, 170);
    std::tie(curTransText, nextTransText) = BuildValueRow(panel, "Trans", 250, "ui_character_transcendence");
    std::tie(curCapText, nextCapText) = BuildValueRow(panel, "Cap", 194, "ui_level_cap");
    panel.Child("WithCopyLabel").Size(420, 40).At(-300, 50).AddText("ui_trans_with_copy", 28);
    stoneCostText = BuildCostLine(panel, "StoneCostText", -380, 0, MoneyType::LegendCharacterStone);
    coinCostText = BuildCostLine(panel, "CoinCostText", -150, 0, MoneyType::Coin);
    panel.Child("WithStonesLabel").Size(420, 40).At(300, 50).AddText("ui_trans_with_stones", 28);
    transStoneCostText = BuildCostLine(panel, "TransStoneCostText", 220, 0, MoneyType::TransStone);
    transStoneCoinCostText = BuildCostLine(panel, "TransStoneCoinCostText", 450, 0, MoneyType::Coin);
    sacrificeSlot = IconCell::Build(panel, "SacrificeSlot", 150);
    ViewBuilder(sacrificeSlot->gameObject()).At(-300, -120);
    // A press on the filled slot takes the sacrifice back, as a second press on its list entry
    // does.
    sacrificeSlot->button->AddListener([this] { ButtonUselectSecrifyCharacter(); });
    rateBar = BuildRateBar(panel, -240, rateText);
    AddPrimaryButton(
        panel.Child("ButtonTrans").Size(300, 90).At(-300, -320), [this] { ButtonTrans(); },
        "ui_trans_with_copy");
    AddPrimaryButton(
        panel.Child("ButtonTrans2").Size(300, 90).At(300, -320), [this] { ButtonTrans2(); },
        "ui_trans_with_stones");
    successEffect = BuildSuccessEffect(panel);
}

void CenterCharacterTranscendenceView::ForgetSacrifices() {
    selectSacrificeData.reset();
    CharacterContentItemChild* item = selectSacrificeContentItem;
    // Both the choice and the pointer are cleared before the redraw, because the entry's mark
    // depends on IsChosen. Redrawing first would leave the mark on.
    selectSacrificeContentItem = nullptr;
    CharacterContentItemChild::RefreshShown(item);
}

bool CenterCharacterTranscendenceView::IsChosen(const CharacterCombineData& entry) const {
    // Entries are compared by the owned character they point to, so two copies of the same
    // definition remain distinct.
    return selectSacrificeData && selectSacrificeData->userData == entry.userData;
}

// There is one slot: pressing the chosen entry empties it, and pressing another replaces the
// choice. This redraws the panel only; the marks on the old and new list entries are redrawn by
// CharacterInfoView::OnClickEntry.
void CenterCharacterTranscendenceView::OnSelectSacrificeCharacter(const CharacterCombineData& entry,
                                                                  CharacterContentItemChild* view) {
    if (IsChosen(entry)) {
        selectSacrificeData.reset();
        selectSacrificeContentItem = nullptr;
    } else {
        selectSacrificeData = entry;
        selectSacrificeContentItem = view;
    }
    RefreshView();
}

void CenterCharacterTranscendenceView::ButtonUselectSecrifyCharacter() {
    if (!selectSacrificeData) return;
    ForgetSacrifices();
    RefreshView();
}

void CenterCharacterTranscendenceView::ButtonTrans() {
    if (!data) return;
    // With no sacrifice chosen an empty uid is passed on, and the result decides what is shown.
    const std::string sacrifice = selectSacrificeData ? selectSacrificeData->userData->uid : std::string();
    ActionResult result = TranscendCharacter(data->userData->uid, sacrifice);
    if (result.refused()) {
        if (auto* popup = SimpleTextPopupView::Inst()) popup->OpenText(result.message, false);
        return;
    }
    if (!result.done()) return;
    // The consumed copy leaves the shared roster before the choice is reset, since the choice
    // holds the entry to remove. AfterGrowth then rebuilds the list from that roster.
    if (CharacterInfoView* view = CharacterInfoView::Inst()) view->RemoveCombineData(*selectSacrificeData);
    selectSacrificeData.reset();
    selectSacrificeContentItem = nullptr;
    AfterGrowth();
}

// The stone route passes the target's uid alone; a chosen copy is neither used nor cleared.
void CenterCharacterTranscendenceView::ButtonTrans2() {
    if (!data) return;
    ActionResult result = TranscendCharacterWithStones(data->userData->uid);
    if (result.refused()) {
        if (auto* popup = SimpleTextPopupView::Inst()) popup->OpenText(result.message, false);
        return;
    }
    if (result.done()) AfterGrowth();
}

void CenterCharacterTranscendenceView::RefreshView() {
    if (!data) return;
    DrawCharacterCard(*targetCard, *data, CharacterCardStyle::Card);
    const int trans = data->userData->transcendence;
    curTransText->text = "+" + std::to_string(trans);
    curCapText->text = std::to_string(CharacterDatabaseStaticJson::CalculateMaxLevel(trans));
    // Rows are looked up by the count being reached. At transcendence 2 the panel shows +2 and +3,
    // the costs of row 3, and 3 transcendence stones.
    const auto* row = ValueDatabaseStaticJson::Inst().FindOfIdx(trans + 1);
    // A missing row is shown like the maximum: "MAX" for the next values and a dash for the four
    // costs.
    if (trans < CharacterDatabaseStaticJson::Max_Transcendence && row) {
        nextTransText->text = "+" + std::to_string(trans + 1);
        nextCapText->text = std::to_string(CharacterDatabaseStaticJson::CalculateMaxLevel(trans + 1));
        stoneCostText->text = "-" + std::to_string(row->characterTransCostStone);
        // Both routes show the same coin cost, taken from one column.
        coinCostText->text = transStoneCoinCostText->text = "-" + std::to_string(row->characterTransCost);
        transStoneCostText->text = "-" + std::to_string(trans + 1);
    } else {
        nextTransText->text = nextCapText->text = "MAX";
        stoneCostText->text = coinCostText->text = transStoneCostText->text = transStoneCoinCostText->text =
            "-";
    }
    // The rate belongs to the copy route and has two states: one sacrifice fills the bar, an empty
    // slot empties it.
    if (selectSacrificeData) {
        DrawCharacterCard(*sacrificeSlot, *selectSacrificeData, CharacterCardStyle::PlainCard);
        rateBar->fillAmount = 1.0f;
        rateText->text = "초월 성공률 : 100.00%";
    } else {
        DrawEmptyCharacterSlot(*sacrificeSlot);
        rateBar->fillAmount = 0.0f;
        rateText->text = "초월 성공률 : 0.00%";
    }
}

}  // namespace ravenmark
