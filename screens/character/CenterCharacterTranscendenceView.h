/*
 * Declares the state of a growth tab that holds one target and at most one sacrifice. Open fills
 * the target, list picks and the slot button change the sacrifice, and the transcend buttons act
 * on both before the view is redrawn.
 */
#pragma once
#include <optional>

#include "player/CharacterPlayerStats.h"
#include "ui/BaseViewStatic.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

class CharacterContentItemChild;

// The transcendence tab of the character screen: one copy of the same
// character, or transcendence stones, lift the level cap by 5.
class CenterCharacterTranscendenceView final
    : public ComponentOf<CenterCharacterTranscendenceView, BaseViewStatic<CenterCharacterTranscendenceView>> {
  public:
    // Empty while the view is closed, or when nothing was selected as it opened.
    std::optional<CharacterCombineData> data;
    std::optional<CharacterCombineData> selectSacrificeData;
    // Set and cleared together with selectSacrificeData. The view does not own the item; it is
    // kept so that the item can be redrawn when its character is dropped.
    CharacterContentItemChild* selectSacrificeContentItem = nullptr;

    IconCell* targetCard = nullptr;
    IconCell* sacrificeSlot = nullptr;
    Text* curTransText = nullptr;
    Text* nextTransText = nullptr;
    Text* curCapText = nullptr;
    Text* nextCapText = nullptr;
    Text* stoneCostText = nullptr;
    Text* coinCostText = nullptr;
    Text* transStoneCostText = nullptr;
    Text* transStoneCoinCostText = nullptr;
    Image* rateBar = nullptr;
    Text* rateText = nullptr;
    GameObject* successEffect = nullptr;

    void Open() override;
    void Close() override;
    void RefreshView();
    void OnSelectSacrificeCharacter(const CharacterCombineData& entry, CharacterContentItemChild* view);
    void ButtonUselectSecrifyCharacter();
    void ButtonTrans();
    void ButtonTrans2();
    bool IsChosen(const CharacterCombineData& entry) const;

  private:
    void BuildView(ViewBuilder& self) override;
    void AfterSuccess();
};

}  // namespace ravenmark
