#pragma once
// One entry of the character list: the cell that shows listed character k and
// hands a press on it to the character screen.
#include "player/CharacterPlayerStats.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

class CharacterContentItemChild final : public ComponentOf<CharacterContentItemChild> {
  public:
    IconCell* cell = nullptr;
    int entryNum = 0;  // from 1
    CharacterCombineData data;

    // Draws listed entry k (from 1) of the character screen, with the selection mark its tab asks for.
    void Refresh(int k);
    void ButtonClick();
    // Draws its entry again, if the entry is still listed (a null item is ignored).
    static void RefreshShown(CharacterContentItemChild* item);

    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(cell); }
};

}  // namespace ravenmark
