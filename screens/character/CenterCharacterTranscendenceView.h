#pragma once
#include "screens/character/CharacterGrowthPanel.h"

namespace ravenmark {

// The transcendence tab of the character screen: one copy of the same
// character, or transcendence stones, lift the level cap by 5.
class CenterCharacterTranscendenceView final
    : public ComponentOf<CenterCharacterTranscendenceView,
                         CharacterGrowthPanel<CenterCharacterTranscendenceView>> {
  public:
    std::optional<CharacterCombineData> selectSacrificeData;
    // Set and cleared together with selectSacrificeData. The view does not own the item; it is
    // kept so that the item can be redrawn when its character is dropped.
    CharacterContentItemChild* selectSacrificeContentItem = nullptr;

    IconCell* sacrificeSlot = nullptr;
    Text* curTransText = nullptr;
    Text* nextTransText = nullptr;
    Text* curCapText = nullptr;
    Text* nextCapText = nullptr;
    Text* transStoneCostText = nullptr;
    Text* transStoneCoinCostText = nullptr;

    void RefreshView() override;
    void OnSelectSacrificeCharacter(const CharacterCombineData& entry,
                                    CharacterContentItemChild* view) override;
    bool IsChosen(const CharacterCombineData& entry) const override;
    void ButtonUselectSecrifyCharacter();
    void ButtonTrans();
    void ButtonTrans2();

  private:
    void BuildView(ViewBuilder& self) override;
    void ForgetSacrifices() override;
};

}  // namespace ravenmark
