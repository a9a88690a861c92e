#pragma once
// Buying lots: what the summon screen's character lots and the equipment
// screen's equipment lots do, and what the progression simulator calls.
//
//   const LotData* lot = LotDatabaseStaticJson::Inst().FindLot("RareCharacterLotByStone");
//   LotResult result = BuyLot(*lot, 10, Engine::Current().random());
//   if (result.action.refused()) show(result.action.message);
//   else if (result.action.done()) showResults(result.records, lot->gameDataType);
#include <cstdint>
#include <vector>

#include "data/stages/DropLootData.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "platform/Random.h"
#include "player/ActionResult.h"

namespace ravenmark {

struct LotResult {
    ActionResult action;
    // One loot record per lot won, in draw order (a multi-lot's guaranteed
    // grade first): kind Character or Equipment, idx won, count 1, drop 100 %.
    std::vector<DropLootRef> records;
};

// For `count` lots at once:
// 0. A count below 1 is ignored: nothing is spent or drawn.
// 1. Refused when the roster (character lots) or the equipment (equipment lots)
//    already holds 300 or more; a multi-lot begun below may end above.
// 2. Refused when any price x count is more than the player holds.
// 3. The prices are spent, currencies in order, then scrolls.
// 4. Each lot draws a grade and picks one entry of it; a multi-lot of a lot
//    with a guaranteed grade takes that grade for its first lot without a draw
//    and draws the others from its multi-lot table. Each win joins the roster
//    or inventory through GrantCharacter or GrantEquipment.
// 5. The player info is saved, then the roster or the inventory.
LotResult BuyLot(const LotData& lot, int32_t count, RandomSource& random);

// Every grade a draw of this purchase can give has at least one entry. The
// content checker reports a gap; the game refuses the lot rather than spend on nothing.
bool LotPoolsCover(const LotData& lot, int32_t count);

// The grade table of the lot's draw number `drawIndex` (from 0) in a purchase
// of `count`, or null for a draw that takes the guaranteed grade.
const std::vector<float>* LotDrawTable(const LotData& lot, int32_t count, int32_t drawIndex);

}  // namespace ravenmark
