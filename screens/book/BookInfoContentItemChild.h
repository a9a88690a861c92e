#pragma once
// One cell of the collection book: the definition drawn as its loot icon (a tap names it), and
// under it the reward button: "보상받기" once obtained, "미획득" before, "보상완료" after.
#include "screens/loot/DropLootInfoIcon.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

class BookInfoContentItemChild final : public ComponentOf<BookInfoContentItemChild> {
  public:
    int entryNum = 0;
    int dataIdx = 0;  // the definition's idx
    IconCell* cell = nullptr;
    DropLootInfoIcon* icon = nullptr;
    LabeledButton rewardButton;

    // Makes a grid cell a book cell, with its reward button under it.
    static BookInfoContentItemChild* AttachTo(IconCell& cell);

    // Shows the book's entry k (from 1) of the shown category.
    void Refresh(int k);
    void ButtonRewarding();
    void ButtonOpenInfoPopup();

    void RemapReferences(const ObjectRemap& remap) override;
};

}  // namespace ravenmark
