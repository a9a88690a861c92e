#pragma once
// The most entries each stored collection may hold. A stream within the reader's limits can still
// expand without bound, since one stored array or string may be referred to from any number of
// places; the database readers refuse a collection larger than the game can make, and GraphView
// bounds the whole of what one database expands to.
#include <cstddef>

#include "foundation/Enums.h"

namespace ravenmark::StoredSizes {

// Collections of a fixed shape hold what the game gives them.
inline constexpr size_t CharacterDecks = 3;
inline constexpr size_t CharacterDeckSlots = 6;
inline constexpr size_t EquipmentSlots = 3;
inline constexpr size_t RelicDecks = 3;
inline constexpr size_t RelicDeckSlots = 3;
// Enumeration-keyed maps hold at most one entry per value of the enumeration.
inline constexpr size_t MoneyTypes = kMoneyTypeCount;
inline constexpr size_t LootScrollTypes = kLootScrollTypeCount;
inline constexpr size_t BattleModeTypes = kBattleModeCount + 1;  // None has its entries too
inline constexpr size_t MissionTypes = 4;

// Lists that play grows: the roster and the equipment (held near 300 by the summoning screens,
// while drops and shop grants may pass that), relics, items, missions and the purchases. Their
// bound is far above what years of play reach and keeps a decoded database to some tens of megabytes.
inline constexpr size_t GrownList = 100'000;

}  // namespace ravenmark::StoredSizes
