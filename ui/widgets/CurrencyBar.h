#pragma once
// The bar across the top of the home frame: the player's five currencies, each an icon and its
// amount. The screen that owns the bar writes the amounts.
#include <array>

#include "foundation/Enums.h"
#include "ui/ViewBuilder.h"

namespace ravenmark {

struct CurrencyBar {
    // The currencies in the bar's order, left to right.
    static constexpr std::array<MoneyType, 5> kOrder = {MoneyType::Coin, MoneyType::LegendCharacterStone,
                                                        MoneyType::LegendEquipmentStone,
                                                        MoneyType::RelicsStone, MoneyType::TransStone};
    GameObject* object = nullptr;
    std::array<Text*, 5> amounts{};  // in kOrder; objects named "<MoneyType name>Text"

    Text* AmountOf(MoneyType moneyType) const;
};

// The bar, anchored across the top of `parent`, named "CurrencyBar".
CurrencyBar BuildCurrencyBar(const ViewBuilder& parent);

}  // namespace ravenmark
