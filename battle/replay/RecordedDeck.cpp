/*
 * Writes a recorded loadout into the player singletons, relics first, then characters with their
 * equipment, joined by the uids of the new entries.
 */
#include "battle/replay/RecordedDeck.h"

#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark::replay {

void PlaceRecordedDeck(BattleModeType mode, const std::vector<RecordedAlly>& deck,
                       const std::vector<RecordedRelic>& relics) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const int relicDeck = UserBattleModeDatabase::Inst().GetSelectedRelicDeckNum(mode);
    for (const RecordedRelic& relic : relics) {
        inventory.AddRelic(relic.idx, relic.count);
        inventory.PlacementRelic(relicDeck, relic.slot, relic.idx);
    }
    // An empty deck keeps the characters already placed; the relics have been added by now.
    if (deck.empty()) return;
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    const int deckNum = UserBattleModeDatabase::Inst().GetSelectedDeckNum(mode);
    // Every slot is cleared first, so a slot the record does not mention ends up empty.
    for (int slot = 0; slot < UserCharacterDatabase::DeckSlotCount; ++slot)
        roster.UnplacementCharacter(deckNum, slot);
    for (const RecordedAlly& ally : deck) {
        UserCharacterDatabase::UserCharacterData& record = roster.AddNewCharacter(ally.idx);
        record.level = ally.level;
        record.upgrade = ally.upgrade;
        record.transcendence = ally.transcendence;
        for (const RecordedEquipment& worn : ally.equipment) {
            UserInventoryDatabase::UserEquipmentData& piece = inventory.AddEquipment(worn.idx);
            piece.upgrade = worn.upgrade;
            // The link is held on both sides: the piece names its wearer and the wearer's slot
            // names the piece, so the two uids have to be set together.
            piece.equipedCharacterUId = record.uid;
            record.equipedEquipments[worn.slot] = piece.uid;
        }
        roster.PlacementCharacter(deckNum, ally.slot, record.uid);
    }
}

}  // namespace ravenmark::replay
