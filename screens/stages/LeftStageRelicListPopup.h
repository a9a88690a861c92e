#pragma once
#include <vector>

#include "player/ItemCombineData.h"
#include "ui/BaseViewEscapeStatic.h"

namespace ravenmark {

class IconGrid;

// The relic list of the stage screen, in the stage list's place while a relic slot is edited:
// the relics in list order and the unplace button. Relics have no duplicate or minimum rule.
class LeftStageRelicListPopup final
    : public ComponentOf<LeftStageRelicListPopup, BaseViewEscapeStatic<LeftStageRelicListPopup>> {
  public:
    std::vector<RelicCombineData> sortCombineDatas;
    IconGrid* relicList = nullptr;

    void Open() override;
    // Closing ends the relic slot editing.
    void Close() override;
    void RefreshView();
    void ButtonUnplace();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
};

}  // namespace ravenmark
