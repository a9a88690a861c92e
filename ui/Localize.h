#pragma once
#include <string>

#include "data/tables/GameData.h"
#include "data/tables/ItemRecords.h"

namespace ravenmark {

// The interface text of a localization key in the player's language (the key itself when the
// table has no text for it), for texts a screen writes after start-up.
std::string Localize(const std::string& key);

// A definition's name and description in the player's language: its rows in the localization
// table, its own (Korean) text in Korean and where the table has none.
std::string LocalizedName(const GameData& character);
std::string LocalizedName(const EquipmentData& equipment);
std::string LocalizedName(const RelicData& relic);
std::string LocalizedName(const ItemData& item);
std::string LocalizedDescription(const EquipmentData& equipment);
std::string LocalizedDescription(const RelicData& relic);
std::string LocalizedDescription(const ItemData& item);

}  // namespace ravenmark
