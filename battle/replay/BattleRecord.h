#pragma once
// What a battle needs to be played again exactly, and what it must show on the
// way: the content it ran on, the stage, the deck as the battle saw it, the
// seed, every player input with the step it came at, and a check-up at the
// start of every turn. Stored as JSON (see ToJson); `version` names the format.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Enums.h"

namespace ravenmark::replay {

inline constexpr int kRecordVersion = 1;

struct RecordedEquipment {
    int slot = 0;
    int idx = 0;
    int upgrade = 0;
    friend bool operator==(const RecordedEquipment&, const RecordedEquipment&) = default;
};

struct RecordedAlly {
    int slot = 0;
    int idx = 0;
    int level = 1;
    int upgrade = 0;
    int transcendence = 0;
    std::vector<RecordedEquipment> equipment;
    friend bool operator==(const RecordedAlly&, const RecordedAlly&) = default;
};

struct RecordedRelic {
    int slot = 0;
    int idx = 0;
    int count = 0;
    friend bool operator==(const RecordedRelic&, const RecordedRelic&) = default;
};

// One thing the player did. `kind` is "skill" (the turn's ally plays skill
// number `skill` on `target`), "item" (uses item `item` on `target`), "endTurn",
// "auto" or "speed" (switched to `on`). A target is a side and a slot.
struct RecordedInput {
    uint64_t step = 0;
    std::string kind;
    int skill = -1;
    int item = 0;
    bool targetAlly = false;
    int targetSlot = -1;
    bool on = false;
    friend bool operator==(const RecordedInput&, const RecordedInput&) = default;
};

// A combatant at a turn's start. The gauge is the behaviour points; effects
// read "name turns/count" for each effect in the combatant's order.
struct CombatantState {
    std::string who;  // "ally 0", "enemy 2"
    float hp = 0, mp = 0, shield = 0, gauge = 0;
    std::string effects;
    friend bool operator==(const CombatantState&, const CombatantState&) = default;
};

struct CheckUp {
    int turn = 0;  // 1 for the battle's first turn, allies' and enemies' alike
    uint64_t step = 0;
    uint64_t rolls = 0;  // rule rolls drawn before the turn
    std::vector<CombatantState> combatants;
    friend bool operator==(const CheckUp&, const CheckUp&) = default;
};

struct RecordedResult {
    bool won = false;
    int turns = 0;  // allied turns
    uint64_t steps = 0;
    friend bool operator==(const RecordedResult&, const RecordedResult&) = default;
};

struct BattleRecord {
    int version = kRecordVersion;
    std::string contentDigest;
    BattleModeType mode = BattleModeType::Adventure;
    int stage = 1;
    std::vector<RecordedAlly> deck;
    std::vector<RecordedRelic> relics;
    uint64_t seed = 0;
    std::vector<RecordedInput> inputs;
    std::vector<CheckUp> checkUps;
    RecordedResult result;
    friend bool operator==(const BattleRecord&, const BattleRecord&) = default;
};

// The record as stored: pretty JSON, ending in a newline. Same record, same bytes.
std::string ToJson(const BattleRecord& record);
// Reads a stored record; throws std::runtime_error naming the field when the
// text is not a record of a version this build reads.
BattleRecord FromJson(const std::string& text);

// Where a replay first parts from its record, in words for the player.
struct Divergence {
    int turn = 0;
    std::string combatant;  // empty when the parting is not one combatant's
    std::string field;
    std::string recorded;
    std::string now;
};
// The first difference between a record's check-ups and result and a
// replay's, or none when they are identical.
std::optional<Divergence> FirstDivergence(const BattleRecord& recorded, const BattleRecord& replayed);
std::string Describe(const Divergence& divergence);

}  // namespace ravenmark::replay
