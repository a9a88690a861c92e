#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

// The item, equipment and relic screens hear of every record granted, and the battle's item
// pop-up lists the item screen's pairs and follows what a used item leaves behind. After the
// battle wiring, whose item notice it extends.
void InstallInventoryScreensWiring();

// The item, equipment and relic tab views under `parent` (the home screen's tab band), and the
// battle's item pop-up fed from the item screen.
void BuildInventoryScreens(GameObject* parent);

// Their pop-ups under `canvas`, over every view; and the character screen's equipment list.
void BuildInventoryPopups(GameObject* canvas);

// Once the home, character and lot screens exist: the currency refresh and the lot result
// pop-up of the three tabs, and the character screen's equipment slots and list.
void LinkInventoryScreens();

}  // namespace ravenmark
