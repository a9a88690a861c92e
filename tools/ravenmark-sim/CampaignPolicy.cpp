/*
 * Spends what the simulated player has earned between two battles, by a fixed greedy order of game
 * operations on the process-wide player databases. Summoning comes first so that new characters
 * and pieces can enter the deck; the deck is then chosen by power, dressed and upgraded. Since
 * upgrades change the power ranking, the deck is placed and dressed a second time before the
 * relics go in. The steps pass nothing to each other but the state in those databases, and the
 * list of placed characters is fetched anew for each step that needs it. The power and level
 * figures for the campaign's records come from the same stats.
 */
#include "tools/ravenmark-sim/CampaignPolicy.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "player/CharacterPlacement.h"
#include "player/CharacterPlayerStats.h"
#include "player/CharacterTranscendence.h"
#include "player/CharacterUpgrade.h"
#include "player/EquipmentUpgrade.h"
#include "player/EquipmentWearing.h"
#include "player/LotPurchase.h"
#include "player/RelicPlacement.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark::sim {
namespace {

using Character = UserCharacterDatabase::UserCharacterData;
using Piece = UserInventoryDatabase::UserEquipmentData;

// A bound on each spending loop: every step either spends or stops the loop,
// so this only guards against an operation that reports done and changes nothing.
constexpr int kStepsAtMost = 200;
// The limit for the first pass of StrongestOfEachKind; the second pass ignores it.
constexpr int kRoleAtMost = 2;

// One number to rank characters by: attack 120, defence 80 and maximum HP 1000 give 120 + 80 + 100
// = 300. A character whose idx has no entry in the character table counts as 0 and so sinks to the
// end of a ranking.
double PowerOf(const Character& character) {
    const GameData* gameData = CharacterDatabaseStaticJson::Inst().FindOfIdx(character.idx);
    if (!gameData) return 0.0;
    StatMap stats = GetFullStat(character, *gameData);
    return stats[StatType::attack].ResultPoint() + stats[StatType::defence].ResultPoint() +
           stats[StatType::maxHp].ResultPoint() / 10.0;
}

// A character without a table entry is treated as grade B, so the sacrifice calculation still gets
// a grade for it.
GradeType GradeOf(const Character& character) {
    const GameData* gameData = CharacterDatabaseStaticJson::Inst().FindOfIdx(character.idx);
    return gameData ? gameData->gradeType : GradeType::B;
}

// Compares grade first and upgrade only between equal grades, so a higher grade at upgrade 0 beats
// a lower one at upgrade 9. A missing piece loses to any real one. Equal pieces are not better
// than each other, which keeps EquipBestPieces from swapping a piece for its equal.
bool BetterPiece(const Piece* a, const Piece* b) {
    if (!a) return false;
    if (!b) return true;
    return std::make_pair(static_cast<int>(GradeOfEquipment(*a)), a->upgrade) >
           std::make_pair(static_cast<int>(GradeOfEquipment(*b)), b->upgrade);
}

// True when the player holds enough for each price entry of one purchase. A lot with no prices at
// all would pass, but SummonWithScrolls has already skipped lots without a scroll price.
bool Affordable(const LotData& lot) {
    const UserInfoDatabase& info = UserInfoDatabase::Inst();
    for (const LotMoneyPrice& price : lot.moneyPrices)
        if (info.GetMoneyPoint(price.moneyType) < price.amount) return false;
    for (const LotScrollPrice& price : lot.scrollPrices)
        if (info.GetScrollPoint(price.scrollType) < price.amount) return false;
    return true;
}

// Scrolls are spent on the lots they buy; coins and stones are kept for upgrades.
void SummonWithScrolls(RandomSource& random) {
    // Lots are taken in table order, so when two lots cost the same kind of scroll, the earlier
    // one is bought until the scrolls run short and the later one gets what is left.
    for (const LotData& lot : LotDatabaseStaticJson::Inst().lots) {
        // A lot that asks for money as well as scrolls is skipped, since the money is wanted by
        // the later steps.
        if (lot.scrollPrices.empty() || !lot.moneyPrices.empty()) continue;
        if (lot.gameDataType != GameDataType::Character && lot.gameDataType != GameDataType::Equipment)
            continue;
        // The price is checked again before each single purchase, because the one before has
        // changed what the player holds. A purchase that is not done ends the loop for this lot.
        for (int step = 0; step < kStepsAtMost && Affordable(lot); ++step)
            if (!BuyLot(lot, 1, random).action.done()) break;
    }
}

// Returns pointers into the roster, at most one per deck slot, in the order in which they are to
// fill the slots. Fewer come back when the roster has fewer kinds than the deck has slots.
std::vector<Character*> StrongestOfEachKind() {
    std::vector<std::pair<double, Character*>> ranked;
    for (Character& character : UserCharacterDatabase::Inst().characters)
        ranked.emplace_back(PowerOf(character), &character);
    // The stable sort keeps characters of equal power in roster order, so the same roster gives
    // the same deck.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Power favours guardians (hit points and defence), and a deck of guardians
    // cannot finish a stage in its turns: at most two of each role first, then
    // the strongest of what is left fill the deck.
    std::vector<Character*> chosen;
    std::set<int32_t> kinds;
    std::map<BattlePositionType, int> roles;
    // Suppose six slots and different kinds, with three characters of role A at 900, 850 and 800,
    // two of role B at 500 and 450, and one of role C at 300. The limited pass takes 900, 850,
    // 500, 450 and 300 and passes over 800; the second pass then puts 800 in the last slot.
    for (const bool limited : {true, false})
        for (const auto& [power, character] : ranked) {
            // The ranking runs from strongest to weakest, so the first copy of a kind to be chosen
            // is its strongest, and weaker copies are turned away here. The same test stops the
            // second pass from choosing a character twice.
            if (chosen.size() >= UserCharacterDatabase::DeckSlotCount || kinds.count(character->idx))
                continue;
            const GameData* gameData = CharacterDatabaseStaticJson::Inst().FindOfIdx(character->idx);
            const BattlePositionType role =
                gameData ? gameData->battlePositionType : BattlePositionType::Dealer;
            // This test comes before the kind is recorded, so a character passed over for its role
            // stays open to the second pass.
            if (limited && roles[role] >= kRoleAtMost) continue;
            ++roles[role];
            kinds.insert(character->idx);
            chosen.push_back(character);
        }
    return chosen;
}

// Brings the mode's selected deck in line with the current ranking. Characters that drop out are
// unplaced first, and the chosen ones are then placed by rank, slot 0 first, including those that
// were in the deck already.
void PlaceStrongestDeck(BattleModeType mode) {
    const int deckNum = UserBattleModeDatabase::Inst().GetSelectedDeckNum(mode);
    const std::vector<Character*> chosen = StrongestOfEachKind();
    std::set<std::string> chosenUids;
    for (Character* character : chosen)
        chosenUids.insert(character->uid);
    const auto placedUids =
        UserCharacterDatabase::Inst().GetDeckCharacterUids(mode);  // a copy: unplacing changes it
    for (const std::string& uid : placedUids)
        if (!uid.empty() && !chosenUids.count(uid)) UnplaceCharacter(deckNum, uid);
    for (size_t slot = 0; slot < chosen.size(); ++slot)
        PlaceCharacter(deckNum, static_cast<int32_t>(slot), chosen[slot]->uid);
}

// The deck's characters by falling power, with empty slots left out. The order matters to
// EquipBestPieces, which serves the first character first; the upgrade steps sort again by
// upgrade.
std::vector<Character*> PlacedStrongestFirst(BattleModeType mode) {
    std::vector<Character*> placed;
    for (const auto& [slot, character] : UserCharacterDatabase::Inst().GetCurPlacedCharacters(mode))
        if (character) placed.push_back(character);
    std::stable_sort(placed.begin(), placed.end(),
                     [](Character* a, Character* b) { return PowerOf(*a) > PowerOf(*b); });
    return placed;
}

// The best piece no placed character wears; a piece on a character outside the deck comes off.
Piece* BestPieceOutsideTheDeck(const std::set<std::string>& deckUids) {
    Piece* best = nullptr;
    for (Piece& piece : UserInventoryDatabase::Inst().equipments) {
        // Only a wearer in the deck protects a piece. That includes the character being dressed,
        // so a piece just put into one slot is not offered again for the next.
        const Character* wearer = FindEquipmentWearer(piece);
        if (wearer && deckUids.count(wearer->uid)) continue;
        // Among equal pieces the first in the inventory wins, because a later one has to be
        // strictly better. The result stays null when the deck wears everything there is.
        if (BetterPiece(&piece, best)) best = &piece;
    }
    return best;
}

// Fills the slots character by character, each time with the best piece left outside the deck.
// Pieces do not move between placed characters: a strong character does not take a better piece
// from a weaker one in the same deck.
void EquipBestPieces(const std::vector<Character*>& placed) {
    std::set<std::string> deckUids;
    for (Character* character : placed)
        deckUids.insert(character->uid);
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    for (Character* character : placed) {
        for (int slot = 0; slot < UserCharacterDatabase::EquipmentSlotCount; ++slot) {
            Piece* worn = inventory.FindEquipmentData(character->equipedEquipments[slot]);
            Piece* candidate = BestPieceOutsideTheDeck(deckUids);
            // A null candidate is never better, so past this line the candidate exists. An empty
            // slot has a null worn piece and takes any candidate.
            if (!BetterPiece(candidate, worn)) continue;
            // The candidate may still be on a character outside the deck, so it is taken off that
            // one before it is put on here.
            if (!IsFreeEquipment(*candidate)) UnequipEquipmentFromWearer(candidate->uid);
            EquipEquipmentOnCharacter(character->uid, slot, candidate->uid);
        }
    }
}

// Worn pieces, lowest upgrade first, each fed the free pieces the upgrade panel would accept.
void UpgradeWornPieces(const std::vector<Character*>& placed) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    // Each step makes at most one upgrade and then starts over, because a success changes the
    // upgrade values the order is built on and the pieces left as material. When no worn piece can
    // be upgraded, the function returns.
    for (int step = 0; step < kStepsAtMost; ++step) {
        std::vector<Piece*> worn;
        for (Character* character : placed)
            for (const auto& [slot, uid] : character->equipedEquipments)
                if (Piece* piece = inventory.FindEquipmentData(uid)) worn.push_back(piece);
        std::stable_sort(worn.begin(), worn.end(),
                         [](Piece* a, Piece* b) { return a->upgrade < b->upgrade; });
        bool upgraded = false;
        for (Piece* target : worn) {
            // The material is gathered afresh for each target, since which pieces qualify depends
            // on the target.
            std::vector<std::string> chosen;
            for (const Piece& candidate : inventory.equipments)
                if (IsEquipmentUpgradeSacrificeCandidate(*target, candidate))
                    ChooseEquipmentSacrifice(target->uid, chosen, candidate.uid, 4);
            // Only an upgrade whose material reaches the full 100 percent is tried; otherwise the
            // next worn piece gets its turn and nothing is spent on this one.
            if (CalculateEquipmentSacrificePercent(target->uid, chosen) < 100.0f) continue;
            // An upgrade can be refused even with enough material; the loop then goes on to the
            // next piece instead of giving up.
            if (UpgradeEquipment(target->uid, chosen).done()) {
                upgraded = true;
                break;
            }
        }
        if (!upgraded) return;
    }
}

// Placed characters, lowest upgrade first, each upgraded with spares the upgrade screen accepts.
void UpgradePlacedCharacters(const std::vector<Character*>& placed) {
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    // Works like UpgradeWornPieces: one upgrade a step, lowest first, then a new order. With
    // upgrades 2, 0 and 1 the character at 0 is tried first, and the one at 1 only if that fails.
    for (int step = 0; step < kStepsAtMost; ++step) {
        std::vector<Character*> targets = placed;
        std::stable_sort(targets.begin(), targets.end(),
                         [](Character* a, Character* b) { return a->upgrade < b->upgrade; });
        bool upgraded = false;
        for (Character* target : targets) {
            std::vector<std::string> chosen;
            // Holds the grades of the chosen spares, entry for entry, because the percentage is
            // worked out from grades and not from uids.
            std::vector<GradeType> grades;
            for (const Character& candidate : roster.characters) {
                if (!IsUpgradeSacrificeCandidate(*target, candidate)) continue;
                // Stops as soon as the spares gathered so far are enough, so no extra one is used
                // up. If each spare were worth 50 percent, two would be chosen and the third would
                // end the loop.
                if (CalculateSacrificePercent(GradeOf(*target), grades) >= 100.0f) break;
                chosen.push_back(candidate.uid);
                grades.push_back(GradeOf(candidate));
            }
            // The loop above also ends when the roster runs out of spares, so the total has to be
            // tested once more.
            if (CalculateSacrificePercent(GradeOf(*target), grades) < 100.0f) continue;
            if (UpgradeCharacter(target->uid, chosen).done()) {
                upgraded = true;
                break;
            }
        }
        if (!upgraded) return;
    }
}

// Placed characters at their level cap transcend, with transcendence stones or
// else a spare of their own kind, while coins and stones last.
void TranscendCappedCharacters(const std::vector<Character*>& placed) {
    for (Character* target : placed) {
        // Goes on with the same character while it still stands at its cap. A transcendence that
        // moves the cap above its level ends the loop at the test below, since the character must
        // first gain levels in battle.
        for (int step = 0; step < CharacterDatabaseStaticJson::Max_Transcendence; ++step) {
            if (target->level < CharacterDatabaseStaticJson::CalculateMaxLevel(target->transcendence)) break;
            // Stones are tried first, so a spare is given up only when the stones do not do it.
            if (TranscendCharacterWithStones(target->uid).done()) continue;
            std::string spare;
            for (const Character& candidate : UserCharacterDatabase::Inst().characters)
                if (IsTranscendenceSacrificeCandidate(*target, candidate)) {
                    spare = candidate.uid;
                    break;
                }
            if (spare.empty() || !TranscendCharacter(target->uid, spare).done()) break;
        }
    }
}

// Fills the relic slots from the most copies down; with equal counts the inventory order decides.
// With fewer relics than slots the remaining slots are left as they are.
void PlaceMostHeldRelics(BattleModeType mode) {
    std::vector<const UserInventoryDatabase::UserRelicData*> held;
    for (const auto& relic : UserInventoryDatabase::Inst().relics)
        held.push_back(&relic);
    std::stable_sort(held.begin(), held.end(),
                     [](const auto* a, const auto* b) { return a->count > b->count; });
    const int deckNum = UserBattleModeDatabase::Inst().GetSelectedRelicDeckNum(mode);
    for (int slot = 0;
         slot < UserInventoryDatabase::RelicDeckSlotCount && slot < static_cast<int>(held.size()); ++slot)
        PlaceRelic(deckNum, slot, held[slot]->idx);
}

}  // namespace

// An unknown uid gives 0 and is not an error.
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

// Empty slots do not count towards the mean: levels 10, 20 and 30 in a deck with free slots give
// 20. An empty deck gives 0, which the campaign report reads as no value.
double DeckLevel(BattleModeType mode) {
    double levels = 0.0;
    int placed = 0;
    for (const auto& [slot, character] : UserCharacterDatabase::Inst().GetCurPlacedCharacters(mode))
        if (character) {
            levels += character->level;
            ++placed;
        }
    return placed ? levels / placed : 0.0;
}

// Only the summons draw from the random source here, so their number and order decide how far it
// has advanced when the next battle begins.
void SpendBetweenBattles(BattleModeType mode, RandomSource& random) {
    SummonWithScrolls(random);
    PlaceStrongestDeck(mode);
    EquipBestPieces(PlacedStrongestFirst(mode));
    UpgradeWornPieces(PlacedStrongestFirst(mode));
    TranscendCappedCharacters(PlacedStrongestFirst(mode));
    UpgradePlacedCharacters(PlacedStrongestFirst(mode));
    // Upgrades change who is strongest and free pieces that were material.
    PlaceStrongestDeck(mode);
    // The list is fetched again because the deck may have changed. Newcomers get pieces that the
    // characters now outside the deck were wearing.
    EquipBestPieces(PlacedStrongestFirst(mode));
    PlaceMostHeldRelics(mode);
}

// The figures are typed into the text, so a change to the role limit, the power formula or the
// order of steps has to be made here as well. The sentences on where the next battle starts after
// a loss describe a rule that no function above applies.
const char* PolicyText() {
    return "Campaign policy (--campaign): between battles the simulated player spends greedily, through the\n"
           "game's own operations, in this order: it buys every character and equipment lot its scrolls pay\n"
           "for, one at a time; places the six strongest characters, one of each kind and at most two of\n"
           "each role while others are left (power = attack + defence + maximum HP / 10 of the character\n"
           "screen's stats); dresses them, strongest first, in the best pieces outside the deck (higher\n"
           "grade, then higher upgrade); upgrades worn pieces, lowest upgrade first, with the free pieces\n"
           "the upgrade panel accepts; lets placed characters at their level cap transcend (transcendence\n"
           "stones, else a spare of the same kind); upgrades placed characters, lowest upgrade first, with\n"
           "spare characters, while coins and stones last; then places the deck and dresses it again and\n"
           "puts the relics held in most copies into the mode's relic deck. Battles level the characters\n"
           "as they grant experience. After a loss at the frontier the next battle starts one stage\n"
           "earlier, so the won stage pays again and the run goes on into the frontier; every 5 losses in\n"
           "a row it starts one stage further back, at most 4 stages.\n";
}

}  // namespace ravenmark::sim
