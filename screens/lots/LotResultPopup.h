#pragma once
// What a lot gave: a row of loot icons and one of three celebration effects
// (money, relics, anything else). The summon, equipment, item and relic screens share it.
#include <array>
#include <vector>

#include "data/stages/DropLootData.h"
#include "foundation/Enums.h"
#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

class LotResultPopup final : public ComponentOf<LotResultPopup, BaseViewEscapeStatic<LotResultPopup>> {
  public:
    static constexpr int kIconCount = 10;

    std::array<IconCell*, kIconCount> icons{};
    std::array<GameObject*, 3> effectObjs{};  // Money, Relic, anything else

    void Open(const std::vector<DropLootRef>& records, GameDataType gameDataType);

  private:
    void BuildView(ViewBuilder& self) override;
};

// Draws one loot record into a cell: a character's figure and grade, a piece's
// or relic's or item's icon and grade, a currency's or scroll's icon and count.
void DrawLootIcon(IconCell& cell, const DropLootData& loot);

}  // namespace ravenmark
