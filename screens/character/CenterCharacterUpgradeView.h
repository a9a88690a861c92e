#pragma once
#include <vector>

#include "screens/character/CharacterGrowthPanel.h"

namespace ravenmark {

// The upgrade tab of the character screen: sacrifices chosen from the list
// raise the rate; at 100 % the upgrade may be bought with coins and stones.
class CenterCharacterUpgradeView final
    : public ComponentOf<CenterCharacterUpgradeView, CharacterGrowthPanel<CenterCharacterUpgradeView>> {
  public:
    static constexpr int kSacrificeSlotCount = 5;

    std::vector<CharacterCombineData> selectSacrificeList;
    std::vector<CharacterContentItemChild*> selectSacrificeContentList;

    std::vector<IconCell*> sacrificeIconTransList;
    Text* curUpgradeText = nullptr;
    Text* nextUpgradeText = nullptr;
    std::vector<Text*> curStatTexts, nextStatTexts;  // maximum HP, maximum MP, attack, defence

    void RefreshView() override;
    void OnSelectSacrificeCharacter(const CharacterCombineData& entry,
                                    CharacterContentItemChild* view) override;
    bool IsChosen(const CharacterCombineData& entry) const override;
    void ButtonUselectSecrifyCharacter(int num);
    void ButtonUpgrade();
    float CalculateSacrificePercent() const;

  private:
    void BuildView(ViewBuilder& self) override;
    void ForgetSacrifices() override;
    void RefreshInfo();
    void RefreshSacrificeList();
};

}  // namespace ravenmark
