/*
 * Guards changes to the decks: each request is checked first, the roster then makes the change,
 * and the save follows only a change, so an ignored or refused request writes nothing.
 */
#include "player/CharacterPlacement.h"

#include "player/UserCharacterDatabase.h"

namespace ravenmark {
namespace {

bool InRange(int32_t value, int32_t count) {
    return value >= 0 && value < count;
}

}  // namespace

ActionResult PlaceCharacter(int32_t deckNum, int32_t slotNum, const std::string& uid) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    // The order matters: the deck number must be proved in range before it indexes the decks for
    // their slot count. With three decks, deck 3 stops at the first test.
    if (!InRange(deckNum, static_cast<int32_t>(roster.placedCharacterDecks.size())) ||
        !InRange(slotNum, static_cast<int32_t>(roster.placedCharacterDecks[deckNum].size())) ||
        !roster.FindCharacterData(uid))
        return ActionResult::Ignored();
    if (!roster.CheckPlacableCharacter(deckNum, slotNum, uid))
        return ActionResult::Refused("동일한 이름의 캐릭터는 배치할 수 없습니다.");
    roster.PlacementCharacter(deckNum, slotNum, uid);
    roster.Save();
    return ActionResult::Done();
}

ActionResult UnplaceCharacter(int32_t deckNum, const std::string& uid) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    if (!roster.IsPlacedCharacterByDeck(uid, deckNum)) return ActionResult::Ignored();
    // The character is known to be in this deck here, so a count of 1 means it is the last one.
    if (roster.GetDeckPlaceCharacterCount(deckNum) == 1)
        return ActionResult::Refused("더 이상 배치를 해제할 수 없습니다.\n최소 1명을 배치해야 합니다.", true);
    roster.UnplacementCharacterAutoFindSlotNum(deckNum, uid);
    roster.Save();
    return ActionResult::Done();
}

}  // namespace ravenmark
