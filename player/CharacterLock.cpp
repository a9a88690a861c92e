/*
 * Flips the lock flag in place through the pointer the roster returns, so only the save is left to
 * do.
 */
#include "player/CharacterLock.h"

#include "player/UserCharacterDatabase.h"

namespace ravenmark {

ActionResult ToggleCharacterLock(const std::string& uid) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    auto* character = roster.FindCharacterData(uid);
    if (!character) return ActionResult::Ignored();
    character->isLocked = !character->isLocked;
    roster.Save();
    return ActionResult::Done();
}

}  // namespace ravenmark
