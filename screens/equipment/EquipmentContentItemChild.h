#pragma once
// One cell of an equipment list: the grade in its colour, "+{upgrade}", the icon, the lock mark
// and the worn mark.
#include "player/ItemCombineData.h"
#include "ui/widgets/IconCell.h"

namespace ravenmark {

struct EquipmentContentItemChild {
    // Draws the piece into the cell; `selected` shows the selection mark.
    static void Refresh(IconCell& cell, const EquipmentCombineData& entry, bool selected);
    // An empty equipment slot: the empty mark in a plain frame.
    static void RefreshEmptySlot(IconCell& cell);
};

}  // namespace ravenmark
