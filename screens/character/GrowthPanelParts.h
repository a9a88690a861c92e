#pragma once
// The pieces the upgrade and transcendence tabs share: their frame, value rows,
// cost lines, the rate bar and the success flourish.
#include <string>

#include "foundation/Enums.h"
#include "ui/ViewBuilder.h"

namespace ravenmark {

// The panel's surface across the tab's area; returned for its content.
ViewBuilder BuildGrowthPanel(ViewBuilder& self, const std::string& titleKey);
// A row "label  current  ->  next" at height y; the two value texts are returned.
std::pair<Text*, Text*> BuildValueRow(ViewBuilder& panel, const std::string& name, float y,
                                      const std::string& labelKey);
// A cost line: the currency's icon and a "-{0}" text.
Text* BuildCostLine(ViewBuilder& panel, const std::string& name, float x, float y, MoneyType moneyType);
// The rate bar and its text, under the sacrifice slots.
Image* BuildRateBar(ViewBuilder& panel, float y, Text*& text);
// The success flourish, hidden; ShowSuccess shows it for a moment and plays the success sound.
GameObject* BuildSuccessEffect(ViewBuilder& panel);
void ShowSuccess(Component& owner, GameObject* effect);

}  // namespace ravenmark
