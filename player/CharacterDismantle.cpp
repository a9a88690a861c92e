/*
 * Checks that a character may go, then has the shared consumption functions remove it and save.
 * The check can run alone, and the dismantling repeats it.
 */
#include "player/CharacterDismantle.h"

#include "player/CharacterConsumption.h"
#include "player/UserCharacterDatabase.h"

namespace ravenmark {

ActionResult CheckDismantleCharacter(const std::string& uid) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    const auto* character = roster.FindCharacterData(uid);
    if (!character) return ActionResult::Ignored();
    // Tested first, so a character both locked and placed gets the lock message.
    if (character->isLocked) return ActionResult::Refused("잠김상태의 캐릭터는 분해할 수 없습니다.");
    if (roster.IsPlacedCharacter(uid))
        return ActionResult::Refused("전투배치중인 캐릭터는 분해할 수 없습니다.");
    return ActionResult::Done();
}

ActionResult DismantleCharacter(const std::string& uid) {
    ActionResult check = CheckDismantleCharacter(uid);
    if (!check.done()) return check;
    // The removal runs first, as the argument; its result decides whether the inventory is saved
    // too.
    SaveConsumption(ConsumeCharacters({uid}));
    return ActionResult::Done();
}

}  // namespace ravenmark
