/*
 * Runs the upgrade tab, where a target piece is raised one level by offering other pieces. Its
 * state is the target's uid in data and the chosen uids in selectSacrificeList; records are looked
 * up from these on each refresh rather than kept. Player actions go to the rule functions first,
 * and only when those don't refuse does the view redraw and call onChanged. An empty data means
 * there is no target, and choosing or upgrading then does nothing.
 */
#include "screens/equipment/EquipmentUpgradeView.h"

#include <algorithm>
#include <cstdio>

#include "data/tables/GameData.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SoundSystem.h"
#include "player/EquipmentUpgrade.h"
#include "screens/character/GrowthPanelParts.h"
#include "screens/common/ModifierText.h"
#include "screens/common/RefusalPopup.h"
#include "screens/common/ScreenParts.h"
#include "screens/equipment/EquipmentContentItemChild.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;

// Needs both the owned record and its table data; if either is missing the entry is empty, so
// callers need to test only userData.
const EquipmentCombineData Entry(const std::string& uid) {
    auto* piece = UserInventoryDatabase::Inst().FindEquipmentData(uid);
    const EquipmentData* data =
        piece ? ItemDatabaseResoucesLoad::Inst().FindEquipmentData(piece->idx) : nullptr;
    return data ? EquipmentCombineData{piece, data} : EquipmentCombineData{};
}

std::string Percent(int amount) {
    return "+" + std::to_string(amount) + "%";
}

}  // namespace

void EquipmentUpgradeView::BuildView(ViewBuilder& self) {
    ViewBuilder root = self.Child("RootView").Stretch();
    targetCard = IconCell::Build(root, "TargetCard", 130);
    ViewBuilder(targetCard->gameObject()).At(-180, 285);
    targetCard->button->interactable = false;
    curUpgradeText = AddTextLine(root, "CurUpgradeText", 20, 290, 140, 40, TextAnchor::MiddleCenter);
    root.Child("Arrow").Size(60, 44).At(110, 290).AddText("→", 40)->color = style::kBodyColor;
    nextUpgradeText = AddTextLine(root, "NextUpgradeText", 200, 290, 140, 40, TextAnchor::MiddleCenter);
    for (int row = 0; row < kStatRowCount; ++row) {
        const float y = 180.0f - 40.0f * static_cast<float>(row);
        statNameTexts[row] = AddTextLine(root, "StatName" + std::to_string(row + 1), -150, y, 220, 28);
        curStatTexts[row] =
            AddTextLine(root, "CurStat" + std::to_string(row + 1), 40, y, 120, 28, TextAnchor::MiddleCenter);
        nextStatTexts[row] = AddTextLine(root, "NextStat" + std::to_string(row + 1), 200, y, 120, 28,
                                         TextAnchor::MiddleCenter);
    }
    stoneCostText = BuildCostLine(root, "StoneCostText", -110, 5, MoneyType::LegendEquipmentStone);
    coinCostText = BuildCostLine(root, "CoinCostText", 150, 5, MoneyType::Coin);
    for (int slot = 0; slot < kSacrificeSlotCount; ++slot) {
        // Captured by value, so each slot's listener keeps its own number, counted from 1 as
        // ButtonUselectSecrify expects.
        const int num = slot + 1;
        sacrificeSlots[slot] = IconCell::Build(root, "SacrificeSlot" + std::to_string(num), 110);
        // The first slot is at -195 and each next one 130 further right.
        ViewBuilder(sacrificeSlots[slot]->gameObject()).At(-195.0f + 130.0f * static_cast<float>(slot), -100);
        sacrificeSlots[slot]->button->AddListener([this, num] { ButtonUselectSecrify(num); });
    }
    ViewBuilder bar = root.Child("RateBarBack").Size(480, 30).At(0, -190);
    bar.AddImage(style::kBarSprite, style::kBarColor);
    rateBar = bar.Child("RateBar").Stretch().AddImage(style::kBarSprite, style::kPrimaryColor);
    // Filled mode lets fillAmount set how much of the bar shows.
    rateBar->type = Image::Type::Filled;
    rateText = AddTextLine(root, "RateText", 0, -232, 480, 30, TextAnchor::MiddleCenter);
    AddPrimaryButton(
        root.Child("ButtonUpgrade").Size(300, 86).At(0, -300), [this] { ButtonUpgrade(); },
        "ui_equipment_upgrade");
}

// The new target and an empty selection are in place before the view opens and draws, so no picks
// carry over from an earlier target.
void EquipmentUpgradeView::Open(const std::string& targetUid) {
    data = targetUid;
    selectSacrificeList.clear();
    BaseViewStatic::Open();
    RefreshView();
}

// State is cleared before onChanged is called, so a listener that asks IsChosen finds nothing
// chosen.
void EquipmentUpgradeView::Close() {
    data.clear();
    selectSacrificeList.clear();
    BaseViewStatic::Close();
    if (onChanged) onChanged();
}

void EquipmentUpgradeView::RefreshView() {
    RefreshInfo();
    RefreshSacrificeList();
}

void EquipmentUpgradeView::RefreshInfo() {
    const EquipmentCombineData target = Entry(data);
    // If the piece is gone, the texts keep their last values.
    if (!target.userData) return;
    EquipmentContentItemChild::Refresh(*targetCard, target, false);
    const int upgrade = target.userData->upgrade;
    curUpgradeText->text = "+" + std::to_string(upgrade);
    const bool top = upgrade >= ItemDatabaseResoucesLoad::Max_Equipment_Upgrade;
    const ColorSystem* colors = ColorSystem::Inst();
    const auto& modifiers = target.gameData->statModifyers;
    for (size_t row = 0; row < curStatTexts.size(); ++row) {
        const bool has = row < modifiers.size();
        // Colour follows the sign of the base bonus, not the level; rows without a bonus use the
        // win colour for their dashes.
        const bool raises = !has || modifiers[row]->amount > 0.0f;
        const Color color =
            colors ? (raises ? colors->winTextColor : colors->loseTextColor) : style::kBodyColor;
        // Shows 5% for each level: at +3 the row reads "+15%" now and "+20%" next.
        curStatTexts[row]->text = has ? Percent(5 * upgrade) : "-";
        statNameTexts[row]->text = has ? ModifierStatName(*modifiers[row]) : "-";
        nextStatTexts[row]->text = has && !top ? Percent(5 * (upgrade + 1)) : "-";
        curStatTexts[row]->color = nextStatTexts[row]->color = color;
    }
    // Costs are looked up under the level being reached, so a +3 piece reads row 4. At the top
    // level, or when no row is found, both costs show a dash.
    const auto* row = top ? nullptr : ValueDatabaseStaticJson::Inst().FindOfIdx(upgrade + 1);
    nextUpgradeText->text = top ? "MAX" : "+" + std::to_string(upgrade + 1);
    stoneCostText->text = row ? "-" + std::to_string(row->equipmentUpgradeCostStone) : "-";
    coinCostText->text = row ? "-" + std::to_string(row->equipmentUpgradeCost) : "-";
}

void EquipmentUpgradeView::RefreshSacrificeList() {
    for (size_t slot = 0; slot < sacrificeSlots.size(); ++slot) {
        // Slots past the end of the selection get an empty entry, as does a chosen uid whose
        // record can't be found; both are drawn as empty slots.
        const EquipmentCombineData chosen =
            slot < selectSacrificeList.size() ? Entry(selectSacrificeList[slot]) : EquipmentCombineData{};
        if (chosen.userData) {
            EquipmentContentItemChild::Refresh(*sacrificeSlots[slot], chosen, false);
            // Must follow Refresh, which sets both marks from the piece's record.
            sacrificeSlots[slot]->lockMark->SetActive(false);
            sacrificeSlots[slot]->placedMark->SetActive(false);
        } else {
            EquipmentContentItemChild::RefreshEmptySlot(*sacrificeSlots[slot]);
        }
    }
    const float rate = CalculateSacrificePercent();
    // The rate is in percent and the fill is a fraction, so 45 fills 0.45 of the bar.
    rateBar->fillAmount = rate / 100.0f;
    char text[64];
    std::snprintf(text, sizeof text, "강화 성공률 : %.2f%%", static_cast<double>(rate));
    rateText->text = text;
}

void EquipmentUpgradeView::OnSelectSacrifice(const std::string& uid) {
    if (data.empty()) return;
    // The rule function gets the list itself and the slot limit; a refusal is shown to the player
    // and ends here without a redraw.
    if (ShowRefusal(ChooseEquipmentSacrifice(data, selectSacrificeList, uid, kSacrificeSlotCount))) return;
    RefreshSacrificeList();
    if (onChanged) onChanged();
}

void EquipmentUpgradeView::ButtonUselectSecrify(int num) {
    // Ignores a click on an empty slot: with two pieces chosen, 3 is out of range.
    if (num < 1 || num > static_cast<int>(selectSacrificeList.size())) return;
    // Later picks move up one slot, so the filled slots stay together at the front.
    selectSacrificeList.erase(selectSacrificeList.begin() + (num - 1));
    RefreshSacrificeList();
    if (onChanged) onChanged();
}

void EquipmentUpgradeView::ButtonUpgrade() {
    if (data.empty()) return;
    // A refused upgrade keeps the selection, so the player can adjust it and try again.
    if (ShowRefusal(UpgradeEquipment(data, selectSacrificeList))) return;
    // Emptied before the callbacks and the redraw, so none of them still sees the offered pieces
    // as chosen.
    selectSacrificeList.clear();
    if (refreshAllMoneys) refreshAllMoneys();
    if (onChanged) onChanged();
    RefreshView();
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlaySuccessSound(0.7f);
}

float EquipmentUpgradeView::CalculateSacrificePercent() const {
    // Reads the current target and selection each time, so the bar must be refreshed after either
    // changes.
    return CalculateEquipmentSacrificePercent(data, selectSacrificeList);
}

bool EquipmentUpgradeView::IsChosen(const std::string& uid) const {
    return std::find(selectSacrificeList.begin(), selectSacrificeList.end(), uid) !=
           selectSacrificeList.end();
}

void EquipmentUpgradeView::RemapReferences(const ObjectRemap& remap) {
    BaseViewStatic::RemapReferences(remap);
    remap.Apply(targetCard);
    // Goes through the members' addresses, so the remap rewrites the fields themselves and not
    // copies.
    for (Text** text : {&curUpgradeText, &nextUpgradeText, &stoneCostText, &coinCostText, &rateText})
        remap.Apply(*text);
    for (auto* texts : {&curStatTexts, &nextStatTexts, &statNameTexts})
        for (Text*& text : *texts)
            remap.Apply(text);
    for (IconCell*& slot : sacrificeSlots)
        remap.Apply(slot);
    remap.Apply(rateBar);
}

}  // namespace ravenmark
