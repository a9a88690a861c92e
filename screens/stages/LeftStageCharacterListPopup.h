#pragma once
#include <vector>

#include "player/CharacterPlayerStats.h"
#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

class IconGrid;

// The character list of the stage screen, in the stage list's place while a character slot is
// edited: element filter buttons, the characters in list order, and the unplace button.
class LeftStageCharacterListPopup final
    : public ComponentOf<LeftStageCharacterListPopup, BaseViewEscapeStatic<LeftStageCharacterListPopup>> {
  public:
    int curSelectSortNum = 1;  // 1-based filter button
    std::vector<CharacterCombineData> characterSortCombineDatas;
    std::vector<LabeledButton> filterButtons;
    IconGrid* characterList = nullptr;

    void Open() override;
    // Closing ends the slot editing.
    void Close() override;
    void RefreshView();
    void ButtonChangeCharacterListSortType(int num);
    void ButtonUnplace();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
