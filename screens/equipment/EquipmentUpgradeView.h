#pragma once
// The equipment tab's upgrade panel (panel 2): the selected piece, its bonuses now and after the
// next step, the step's costs, the chosen material in its slots and the rate it gives.
#include <array>
#include <string>
#include <vector>

#include "player/ItemCombineData.h"
#include "ui/BaseViewStatic.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

class EquipmentUpgradeView final
    : public ComponentOf<EquipmentUpgradeView, BaseViewStatic<EquipmentUpgradeView>> {
  public:
    static constexpr int kSacrificeSlotCount = 4;
    static constexpr int kStatRowCount = 4;

    std::string data;                              // the target piece's uid, empty when closed
    std::vector<std::string> selectSacrificeList;  // the chosen pieces' uids, in choice order

    IconCell* targetCard = nullptr;
    Text* curUpgradeText = nullptr;
    Text* nextUpgradeText = nullptr;
    std::array<Text*, kStatRowCount> curStatTexts{};
    std::array<Text*, kStatRowCount> nextStatTexts{};
    std::array<Text*, kStatRowCount> statNameTexts{};
    Text* stoneCostText = nullptr;
    Text* coinCostText = nullptr;
    std::array<IconCell*, kSacrificeSlotCount> sacrificeSlots{};
    Image* rateBar = nullptr;
    Text* rateText = nullptr;

    // Told after a step or a change of the chosen material, so the equipment list follows.
    std::function<void()> onChanged;
    std::function<void()> refreshAllMoneys;

    void Open(const std::string& targetUid);
    void Close() override;
    void RefreshView();
    void RefreshInfo();
    void RefreshSacrificeList();
    // A list entry pressed while the panel is open.
    void OnSelectSacrifice(const std::string& uid);
    void ButtonUselectSecrify(int num);
    void ButtonUpgrade();
    float CalculateSacrificePercent() const;
    bool IsChosen(const std::string& uid) const;

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
