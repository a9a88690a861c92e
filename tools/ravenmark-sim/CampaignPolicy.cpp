#include "tools/ravenmark-sim/CampaignPolicy.h"

#include <algorithm>
#include <set>
#include <vector>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/CharacterPlayerStats.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark::sim {
namespace {

using Character = UserCharacterDatabase::UserCharacterData;
using Piece = UserInventoryDatabase::UserEquipmentData;

double PowerOf(const Character& character) {
    const GameData* gameData = CharacterDatabaseStaticJson::Inst().FindOfIdx(character.idx);
    if (!gameData) return 0.0;
    StatMap stats = GetFullStat(character, *gameData);
    return stats[StatType::attack].ResultPoint() + stats[StatType::defence].ResultPoint() +
           stats[StatType::maxHp].ResultPoint() / 10.0;
}

int GradeOf(const Piece& piece) {
    const EquipmentData* data = ItemDatabaseResoucesLoad::Inst().FindEquipmentData(piece.idx);
    return data ? static_cast<int>(data->gradeType) : -1;
}

bool BetterPiece(const Piece* a, const Piece* b) {
    if (!b) return a != nullptr;
    if (!a) return false;
    return std::make_pair(GradeOf(*a), a->upgrade) > std::make_pair(GradeOf(*b), b->upgrade);
}

// The strongest characters first, one of each kind.
std::vector<Character*> StrongestOfEachKind() {
    std::vector<std::pair<double, Character*>> ranked;
    for (Character& character : UserCharacterDatabase::Inst().characters)
        ranked.emplace_back(PowerOf(character), &character);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Character*> chosen;
    std::set<int32_t> kinds;
    for (const auto& [power, character] : ranked)
        if (kinds.insert(character->idx).second) chosen.push_back(character);
    return chosen;
}

void PlaceStrongestDeck(BattleModeType mode) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    const int deckNum = UserBattleModeDatabase::Inst().GetSelectedDeckNum(mode);
    std::vector<Character*> chosen = StrongestOfEachKind();
    chosen.resize(std::min<size_t>(chosen.size(), UserCharacterDatabase::DeckSlotCount));
    for (int slot = 0; slot < UserCharacterDatabase::DeckSlotCount; ++slot)
        roster.UnplacementCharacter(deckNum, slot);
    for (size_t slot = 0; slot < chosen.size(); ++slot)
        roster.PlacementCharacter(deckNum, static_cast<int>(slot), chosen[slot]->uid);
}

std::vector<Character*> PlacedStrongestFirst(BattleModeType mode) {
    std::vector<Character*> placed;
    for (const auto& [slot, character] : UserCharacterDatabase::Inst().GetCurPlacedCharacters(mode))
        if (character) placed.push_back(character);
    std::stable_sort(placed.begin(), placed.end(),
                     [](Character* a, Character* b) { return PowerOf(*a) > PowerOf(*b); });
    return placed;
}

// The best piece that nobody placed in the deck wears; pieces worn by a
// character outside the deck are taken off it.
Piece* BestPieceOutsideTheDeck(const std::set<std::string>& deckUids) {
    Piece* best = nullptr;
    for (Piece& piece : UserInventoryDatabase::Inst().equipments) {
        if (!piece.equipedCharacterUId.empty() && deckUids.count(piece.equipedCharacterUId)) continue;
        if (BetterPiece(&piece, best)) best = &piece;
    }
    return best;
}

void EquipBestPieces(BattleModeType mode) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    const std::vector<Character*> placed = PlacedStrongestFirst(mode);
    std::set<std::string> deckUids;
    for (Character* character : placed)
        deckUids.insert(character->uid);
    for (Character* character : placed) {
        for (int slot = 0; slot < UserCharacterDatabase::EquipmentSlotCount; ++slot) {
            Piece* worn = inventory.FindEquipmentData(character->equipedEquipments[slot]);
            Piece* candidate = BestPieceOutsideTheDeck(deckUids);
            if (!candidate || !BetterPiece(candidate, worn)) continue;
            if (!candidate->equipedCharacterUId.empty())
                roster.UnequipEquipmentAutoFindSlot(candidate->equipedCharacterUId, candidate->uid);
            roster.EquipEquipment(character->uid, slot, candidate->uid);
        }
    }
}

void PlaceMostHeldRelics(BattleModeType mode) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    std::vector<const UserInventoryDatabase::UserRelicData*> held;
    for (const auto& relic : inventory.relics)
        held.push_back(&relic);
    std::stable_sort(held.begin(), held.end(),
                     [](const auto* a, const auto* b) { return a->count > b->count; });
    const int deckNum = UserBattleModeDatabase::Inst().GetSelectedRelicDeckNum(mode);
    for (int slot = 0;
         slot < UserInventoryDatabase::RelicDeckSlotCount && slot < static_cast<int>(held.size()); ++slot)
        inventory.PlacementRelic(deckNum, slot, held[slot]->idx);
}

}  // namespace

double CharacterPower(const std::string& uid) {
    const Character* character = UserCharacterDatabase::Inst().FindCharacterData(uid);
    return character ? PowerOf(*character) : 0.0;
}

double DeckPower(BattleModeType mode) {
    double power = 0.0;
    for (const auto& [slot, character] : UserCharacterDatabase::Inst().GetCurPlacedCharacters(mode))
        if (character) power += PowerOf(*character);
    return power;
}

void SpendBetweenBattles(BattleModeType mode, RandomSource& random) {
    (void)random;
    PlaceStrongestDeck(mode);
    EquipBestPieces(mode);
    PlaceMostHeldRelics(mode);
}

const char* PolicyText() {
    return "  Between battles the simulated player spends greedily, through the game's own operations:\n"
           "  it places the six strongest characters (one of each kind; power = attack + defence +\n"
           "  maximum HP / 10 of the character screen's stats) and dresses them strongest first in\n"
           "  the best free equipment (higher grade, then higher upgrade); the relics held in most\n"
           "  copies go into the mode's relic deck. Battles grant the experience that levels them.\n";
}

}  // namespace ravenmark::sim
