/*
 * Lets the player raise a character's upgrade count by choosing up to five sacrifices that add to
 * a success rate. Presses on the character list arrive in OnSelectSacrificeCharacter, which keeps
 * two parallel lists: the chosen characters and the list items that show them. Both must change
 * together at the same index, because the slot buttons address them by position. RefreshInfo draws
 * the target and costs, while RefreshSacrificeList draws the slots and the rate. ButtonUpgrade
 * sends the uids to the player code and, once done, removes the sacrifices and lets AfterGrowth
 * redraw the screen.
 */
#include "screens/character/CenterCharacterUpgradeView.h"

#include <algorithm>
#include <cstdio>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "player/CharacterUpgrade.h"
#include "screens/character/CharacterCard.h"
#include "screens/character/CharacterContentItemChild.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/character/GrowthPanelParts.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {
namespace {

// With no popup instance the message is dropped, and the caller still stops.
void Refuse(const std::string& message) {
    if (auto* popup = SimpleTextPopupView::Inst()) popup->OpenText(message, false);
}

}  // namespace

void CenterCharacterUpgradeView::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildGrowthPanel(self, "ui_character_upgrade");
    targetCard = IconCell::Build(panel, "TargetCard", 200);
    ViewBuilder(targetCard->gameObject()).At(-420, 170);
    const char* labels[] = {"ui_character_upgrade", "stat_maxHp", "stat_maxMp", "stat_attack",
                            "stat_defence"};
    for (int i = 0; i < 5; ++i) {
        auto [current, next] = BuildValueRow(panel, "Row" + std::to_string(i), 250 - 56 * i, labels[i]);
        // Row 0 is the upgrade count and has its own two texts; rows 1 to 4 go into the stat lists
        // in the order of the labels. The rows step down by 56, from y 250 to 26.
        if (i == 0) {
            curUpgradeText = current;
            nextUpgradeText = next;
        } else {
            curStatTexts.push_back(current);
            nextStatTexts.push_back(next);
        }
    }
    stoneCostText = BuildCostLine(panel, "StoneCostText", -50, -60, MoneyType::LegendCharacterStone);
    coinCostText = BuildCostLine(panel, "CoinCostText", 250, -60, MoneyType::Coin);
    for (int k = 1; k <= kSacrificeSlotCount; ++k) {
        IconCell* cell = IconCell::Build(panel, "SacrificeSlot" + std::to_string(k), 130);
        ViewBuilder(cell->gameObject()).At(-440 + 150 * (k - 1), -190);
        // Slot k stands for the k-th choice, not for a fixed character, so the number is looked up
        // at the time of the press.
        cell->button->AddListener([this, k] { ButtonUselectSecrifyCharacter(k); });
        sacrificeIconTransList.push_back(cell);
    }
    rateBar = BuildRateBar(panel, -310, rateText);
    AddPrimaryButton(
        panel.Child("ButtonUpgrade").Size(260, 90).At(400, -310), [this] { ButtonUpgrade(); },
        "ui_character_upgrade");
    successEffect = BuildSuccessEffect(panel);
}

void CenterCharacterUpgradeView::ForgetSacrifices() {
    selectSacrificeList.clear();
    std::vector<CharacterContentItemChild*> chosen;
    // The swap empties the member list while the items stay reachable through the local one. Both
    // lists are empty before any item redraws, so IsChosen answers no and the marks disappear.
    chosen.swap(selectSacrificeContentList);
    for (CharacterContentItemChild* item : chosen)
        CharacterContentItemChild::RefreshShown(item);
}

// Matching is by the owned character's pointer, so choosing one copy does not mark another of the
// same definition.
bool CenterCharacterUpgradeView::IsChosen(const CharacterCombineData& entry) const {
    return std::any_of(selectSacrificeList.begin(), selectSacrificeList.end(),
                       [&](const auto& chosen) { return chosen.userData == entry.userData; });
}

float CenterCharacterUpgradeView::CalculateSacrificePercent() const {
    if (!data) return 0.0f;
    std::vector<GradeType> grades;
    for (const CharacterCombineData& sacrifice : selectSacrificeList)
        grades.push_back(sacrifice.gameData->gradeType);
    // The namespace qualifier is needed: inside the class the plain name finds this member, which
    // takes no arguments, and the call would not compile.
    return ravenmark::CalculateSacrificePercent(data->gameData->gradeType, grades);
}

// The order of the checks matters. The test for an entry already chosen comes before the rate and
// slot limits, so a choice can still be taken back at 100 % or with all slots full.
void CenterCharacterUpgradeView::OnSelectSacrificeCharacter(const CharacterCombineData& entry,
                                                            CharacterContentItemChild* view) {
    if (!data) return;
    // Grades are compared by their numeric value; an equal grade is accepted.
    if (ToInt(entry.gameData->gradeType) > ToInt(data->gameData->gradeType)) {
        Refuse("강화 대상보다 높은 등급의 재료는 선택할 수 없습니다.");
        return;
    }
    for (size_t i = 0; i < selectSacrificeList.size(); ++i) {
        if (selectSacrificeList[i].userData == entry.userData) {
            // The same index is erased from both lists to keep each item beside its character.
            selectSacrificeList.erase(selectSacrificeList.begin() + static_cast<long>(i));
            selectSacrificeContentList.erase(selectSacrificeContentList.begin() + static_cast<long>(i));
            RefreshSacrificeList();
            return;
        }
    }
    // The rate tested is that of the choices already made, so the choice that brings it to 100 is
    // itself accepted and the next one is refused.
    if (CalculateSacrificePercent() >= 100.0f) {
        Refuse("이미 확률이 최대치 입니다.");
        return;
    }
    // The limit is the number of slots built, which keeps every choice visible in a slot.
    if (selectSacrificeList.size() >= sacrificeIconTransList.size()) {
        Refuse("더 이상 선택할 수 없습니다.");
        return;
    }
    selectSacrificeList.push_back(entry);
    selectSacrificeContentList.push_back(view);
    RefreshSacrificeList();
}

// An empty slot has a number above the list's size and is ignored. Later choices move up: with A,
// B and C chosen, pressing slot 2 leaves A and C, with C now in slot 2.
void CenterCharacterUpgradeView::ButtonUselectSecrifyCharacter(int num) {
    if (num < 1 || num > static_cast<int>(selectSacrificeList.size())) return;
    // The item is read before the erase, which would put another item at its index, and redrawn
    // after it, so that its mark goes.
    CharacterContentItemChild* item = selectSacrificeContentList[num - 1];
    selectSacrificeList.erase(selectSacrificeList.begin() + (num - 1));
    selectSacrificeContentList.erase(selectSacrificeContentList.begin() + (num - 1));
    CharacterContentItemChild::RefreshShown(item);
    RefreshSacrificeList();
}

void CenterCharacterUpgradeView::ButtonUpgrade() {
    if (!data) return;
    std::vector<std::string> uids;
    for (const CharacterCombineData& sacrifice : selectSacrificeList)
        uids.push_back(sacrifice.userData->uid);
    ActionResult result = UpgradeCharacter(data->userData->uid, uids);
    if (result.refused()) {
        Refuse(result.message);
        return;
    }
    if (!result.done()) return;
    CharacterInfoView* view = CharacterInfoView::Inst();
    // The sacrifices leave the shared roster while the list still names them; it is cleared
    // afterwards, and AfterGrowth rebuilds the character list from what remains.
    for (const CharacterCombineData& sacrifice : selectSacrificeList)
        if (view) view->RemoveCombineData(sacrifice);
    selectSacrificeList.clear();
    selectSacrificeContentList.clear();
    AfterGrowth();
}

void CenterCharacterUpgradeView::RefreshView() {
    RefreshInfo();
    RefreshSacrificeList();
}

// The shown stat bonus is 5 % for each upgrade. At upgrade 3 the rows read +15% and +20%, and the
// costs come from row 4, the count being reached.
void CenterCharacterUpgradeView::RefreshInfo() {
    if (!data) return;
    DrawCharacterCard(*targetCard, *data, CharacterCardStyle::Card);
    const int upgrade = data->userData->upgrade;
    curUpgradeText->text = "+" + std::to_string(upgrade);
    for (Text* text : curStatTexts)
        text->text = "+" + std::to_string(5 * upgrade) + "%";
    // At the maximum there is no next step, so this returns before looking up a row for it.
    if (upgrade >= CharacterDatabaseStaticJson::Max_Upgrade) {
        nextUpgradeText->text = "MAX";
        for (Text* text : nextStatTexts)
            text->text = "-";
        stoneCostText->text = coinCostText->text = "-";
        return;
    }
    nextUpgradeText->text = "+" + std::to_string(upgrade + 1);
    for (Text* text : nextStatTexts)
        text->text = "+" + std::to_string(5 * (upgrade + 1)) + "%";
    const auto* row = ValueDatabaseStaticJson::Inst().FindOfIdx(upgrade + 1);
    // A missing cost row shows a dash in both lines rather than reading through null.
    stoneCostText->text = row ? "-" + std::to_string(row->characterUpgradeCostStone) : "-";
    coinCostText->text = row ? "-" + std::to_string(row->characterUpgradeCost) : "-";
}

void CenterCharacterUpgradeView::RefreshSacrificeList() {
    // The slots past the last choice are drawn empty, which also clears the one freed when later
    // choices move up.
    for (size_t i = 0; i < sacrificeIconTransList.size(); ++i) {
        if (i < selectSacrificeList.size())
            DrawCharacterCard(*sacrificeIconTransList[i], selectSacrificeList[i],
                              CharacterCardStyle::PlainCard);
        else
            DrawEmptyCharacterSlot(*sacrificeIconTransList[i]);
    }
    const float rate = CalculateSacrificePercent();
    // The bar takes a fraction and the text a percentage: a rate of 62.5 fills 0.625 and reads
    // 62.50%.
    rateBar->fillAmount = rate / 100.0f;
    char text[64];
    std::snprintf(text, sizeof text, "강화 성공률 : %.2f%%", rate);
    rateText->text = text;
}

}  // namespace ravenmark
