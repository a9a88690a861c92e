#pragma once

namespace ravenmark {

class UserCharacterDatabase;
class UserInventoryDatabase;
class UserBattleModeDatabase;

// The databases name each other's records: a character's equipment slot names a piece by uid, the
// piece names its wearer, and each battle mode names the character and relic decks it uses. After a
// database was started afresh from unreadable data, or when another writer left them so, the others
// may name what it no longer holds. Those references are cleared (a slot emptied, a piece left
// unworn, a deck number back to deck 0), each kind with one line in the debug log; nothing else
// changes. Returns how many references were cleared.
int ClearBrokenDatabaseLinks(UserCharacterDatabase& roster, UserInventoryDatabase& inventory,
                             UserBattleModeDatabase& modes);

// The same on the loaded databases; start-up runs it once all four are loaded.
int ClearBrokenDatabaseLinks();

}  // namespace ravenmark
