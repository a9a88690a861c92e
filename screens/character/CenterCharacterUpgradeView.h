#pragma once
#include <optional>
#include <vector>

#include "player/CharacterPlayerStats.h"
#include "ui/BaseViewStatic.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

class CharacterContentItemChild;

// The upgrade tab of the character screen: sacrifices chosen from the list
// raise the rate; at 100 % the upgrade may be bought with coins and stones.
class CenterCharacterUpgradeView final
    : public ComponentOf<CenterCharacterUpgradeView, BaseViewStatic<CenterCharacterUpgradeView>> {
  public:
    static constexpr int kSacrificeSlotCount = 5;

    std::optional<CharacterCombineData> data;
    std::vector<CharacterCombineData> selectSacrificeList;
    std::vector<CharacterContentItemChild*> selectSacrificeContentList;

    IconCell* targetCard = nullptr;
    std::vector<IconCell*> sacrificeIconTransList;
    Text* curUpgradeText = nullptr;
    Text* nextUpgradeText = nullptr;
    std::vector<Text*> curStatTexts, nextStatTexts;  // maximum HP, maximum MP, attack, defence
    Text* stoneCostText = nullptr;
    Text* coinCostText = nullptr;
    Image* rateBar = nullptr;
    Text* rateText = nullptr;
    GameObject* successEffect = nullptr;

    void Open() override;
    void Close() override;
    void RefreshView();
    void OnSelectSacrificeCharacter(const CharacterCombineData& entry, CharacterContentItemChild* view);
    void ButtonUselectSecrifyCharacter(int num);
    void ButtonUpgrade();
    float CalculateSacrificePercent() const;
    bool IsChosen(const CharacterCombineData& entry) const;

  private:
    void BuildView(ViewBuilder& self) override;
    void RefreshInfo();
    void RefreshSacrificeList();
};

}  // namespace ravenmark
