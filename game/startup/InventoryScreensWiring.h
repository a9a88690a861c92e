#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

// The item, equipment and relic screens hear of every record granted, and the battle's item
// pop-up lists the item screen's pairs and follows what a used item leaves behind. After the
// battle wiring, whose item notice it extends.
void InstallInventoryScreensWiring();

// The item, equipment and relic screens under `parent`, and the battle's item pop-up fed from
// the item screen.
void BuildInventoryScreens(GameObject* parent);

}  // namespace ravenmark
