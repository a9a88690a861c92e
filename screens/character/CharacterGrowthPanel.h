#pragma once
// What the upgrade and transcendence tabs of the character screen share: the character they
// grow (the screen's selection when the tab opened), its card, the two cost lines, the rate bar,
// the success flourish, and how the character list hands them a sacrifice.
#include <optional>

#include "player/CharacterPlayerStats.h"
#include "screens/character/GrowthPanelParts.h"
#include "ui/BaseViewStatic.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

class CharacterContentItemChild;

// The character selected on the character screen, if any.
std::optional<CharacterCombineData> SelectedCharacterOfScreen();
// After a step bought: the currencies on the home bar, the screen's information panel and list.
void RefreshCharacterScreenAfterGrowth();

template <typename T>
class CharacterGrowthPanel : public BaseViewStatic<T> {
  public:
    std::optional<CharacterCombineData> data;

    IconCell* targetCard = nullptr;
    Text* stoneCostText = nullptr;
    Text* coinCostText = nullptr;
    Image* rateBar = nullptr;
    Text* rateText = nullptr;
    GameObject* successEffect = nullptr;

    // Opens on the screen's selected character with no sacrifice chosen.
    void Open() override {
        data = SelectedCharacterOfScreen();
        ForgetSacrifices();
        BaseViewStatic<T>::Open();
        RefreshView();
    }
    // Forgets the character and the sacrifices; the entries that chose them lose their marks.
    void Close() override {
        data.reset();
        ForgetSacrifices();
        BaseViewStatic<T>::Close();
    }
    virtual void RefreshView() = 0;
    // A click on a list entry while this tab shows.
    virtual void OnSelectSacrificeCharacter(const CharacterCombineData& entry,
                                            CharacterContentItemChild* view) = 0;
    // Whether the entry is chosen as a sacrifice: its list entry shows the mark.
    virtual bool IsChosen(const CharacterCombineData& entry) const = 0;

  protected:
    // Drops every chosen sacrifice and refreshes the list entries that chose them.
    virtual void ForgetSacrifices() = 0;
    // A step was bought: everything that shows the character refreshes, then the flourish.
    void AfterGrowth() {
        RefreshCharacterScreenAfterGrowth();
        RefreshView();
        ShowSuccess(*this, successEffect);
    }
};

}  // namespace ravenmark
