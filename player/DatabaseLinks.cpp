/*
 * Makes the references between the player's databases resolvable again. It gathers the uids both
 * sides really hold, then walks the worn slots, the wearers and the two maps of deck numbers,
 * clearing each value without a match. Only existence is tested: a slot naming a held piece stays,
 * even if that piece names another wearer. The changes are made in memory and not saved here.
 */
#include "player/DatabaseLinks.h"

#include <string>
#include <unordered_set>

#include "platform/Engine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

// Counts the cleared references of one kind and logs them in one line, naming the first.
struct ClearedLinks {
    explicit ClearedLinks(const char* what) : what(what) {}
    const char* what;
    int count = 0;
    std::string first;

    void Add(const std::string& example) {
        // Compares the count from before the increment, so only the first example is kept.
        if (count++ == 0) first = example;
    }
    void Log() const {
        if (count == 0) return;
        Engine::Current().log().Write(std::to_string(count) + " " + what + "; cleared (first: " + first +
                                      ")");
    }
};

// Serves both maps from battle mode to deck number. With three decks, 0 to 2 stay, while -1 and 3
// become 0.
template <typename Map>
int ClearDeckNumbers(Map& selected, size_t deckCount, const char* what) {
    ClearedLinks cleared{what};
    for (auto& [mode, deckNum] : selected) {
        if (deckNum >= 0 && static_cast<size_t>(deckNum) < deckCount) continue;
        cleared.Add("mode " + std::to_string(ToInt(mode)) + " deck " + std::to_string(deckNum));
        // `deckNum` refers into the map, so this changes the stored choice. The example above is
        // built first, to show the old number.
        deckNum = 0;
    }
    cleared.Log();
    return cleared.count;
}

}  // namespace

int ClearBrokenDatabaseLinks(UserCharacterDatabase& roster, UserInventoryDatabase& inventory,
                             UserBattleModeDatabase& modes) {
    // Sets make each check below one lookup instead of a search through a whole list.
    std::unordered_set<std::string> pieces, characters;
    for (const auto& piece : inventory.equipments)
        pieces.insert(piece.uid);
    for (const auto& character : roster.characters)
        characters.insert(character.uid);

    ClearedLinks slots{"character equipment slots named pieces that UserInventoryDatabase does not hold"};
    for (auto& character : roster.characters) {
        for (auto& [slot, uid] : character.equipedEquipments) {
            if (uid.empty() || pieces.count(uid)) continue;
            slots.Add("character " + character.uid + " slot " + std::to_string(slot) + ": " + uid);
            uid.clear();
        }
    }
    slots.Log();

    ClearedLinks wearers{"pieces named wearers that UserCharacterDatabase does not hold"};
    for (auto& piece : inventory.equipments) {
        // An empty wearer means an unworn piece, which is valid and not counted.
        if (piece.equipedCharacterUId.empty() || characters.count(piece.equipedCharacterUId)) continue;
        wearers.Add("piece " + piece.uid + ": " + piece.equipedCharacterUId);
        piece.equipedCharacterUId.clear();
    }
    wearers.Log();

    // The language does not fix which of the two calls runs first, so their log lines may come in
    // either order; each call changes a map of its own.
    return slots.count + wearers.count +
           ClearDeckNumbers(modes.selectedDeckNums, roster.placedCharacterDecks.size(),
                            "battle modes named character decks that UserCharacterDatabase does not hold") +
           ClearDeckNumbers(modes.selectedRelicDeckNums, inventory.placedRelicDecks.size(),
                            "battle modes named relic decks that UserInventoryDatabase does not hold");
}

int ClearBrokenDatabaseLinks() {
    return ClearBrokenDatabaseLinks(UserCharacterDatabase::Inst(), UserInventoryDatabase::Inst(),
                                    UserBattleModeDatabase::Inst());
}

}  // namespace ravenmark
