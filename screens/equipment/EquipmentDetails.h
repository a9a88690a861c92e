#pragma once
// The details of one piece, as the equipment tab and the character screen's equipment pop-ups
// show them: its cell, "{grade} Grade", "{name} +{upgrade}", the upgraded stat bonuses in rows
// and the lock button's icon.
#include <array>

#include "player/ItemCombineData.h"
#include "ui/ViewBuilder.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

struct EquipmentDetails {
    static constexpr int kStatRowCount = 4;

    IconCell* icon = nullptr;
    Text* gradeText = nullptr;
    Text* nameText = nullptr;
    std::array<Text*, kStatRowCount> statValueTexts{};
    std::array<Text*, kStatRowCount> statNameTexts{};
    Image* lockIcon = nullptr;

    // The block centred at (x, y) of `parent`, 700 x 330; the lock button at its top right.
    static EquipmentDetails Build(const ViewBuilder& parent, float x, float y, std::function<void()> onLock);

    // With a piece: its details. Without: an empty block whose name line says whether the
    // player owns any equipment at all.
    void Refresh(const EquipmentCombineData* entry) const;

    void RemapReferences(const ObjectRemap& remap);
};

}  // namespace ravenmark
