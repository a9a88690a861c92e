/*
 * Turns a battle record into JSON text and back, and finds the first point where a replay parts
 * from its record. ToJson and FromJson mirror each other, so a field added to one needs its match
 * in the other, with the same key and under the same condition. FromJson stops at the first bad
 * value with a std::runtime_error, whose text usually starts with the path of the field.
 * FirstDivergence compares two records already in memory, and Describe turns its answer into one
 * line of text.
 */
#include "battle/replay/BattleRecord.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/BattleModeNames.h"

namespace ravenmark::replay {
namespace {

using nlohmann::ordered_json;

// Reads one field, naming it when it is missing or of another type.
template <typename T>
T Field(const ordered_json& object, const char* name, const std::string& where) {
    // On a value that is not an object, find returns end(), so a deck entry that is a bare number
    // is reported as a missing field instead of failing inside the library.
    const auto it = object.find(name);
    if (it == object.end()) throw std::runtime_error(where + name + ": missing");
    // The library throws its own exception type on a mismatch; it is turned into a runtime_error
    // here so that callers of FromJson have one type to catch and get the field's path.
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(where + name + ": wrong type");
    }
}

// Returns a reference into `object`, so the parsed document must outlive it. A missing key and a
// value that is not an array give the same message.
const ordered_json& List(const ordered_json& object, const char* name, const std::string& where) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_array()) throw std::runtime_error(where + name + ": expected a list");
    return *it;
}

// Builds the path prefix for one list element, with the trailing dot that lets Field append a name
// directly. At("", "deck", 2) gives "deck[2]."; passing that on with "equipment" and 0 gives
// "deck[2].equipment[0].", so an error reads "deck[2].equipment[0].slot: missing".
std::string At(const std::string& where, const char* list, size_t index) {
    return where + list + "[" + std::to_string(index) + "].";
}

// A record is outside input: every number that places or sizes something is checked.
int InRange(int value, int least, int most, const std::string& field) {
    // Both ends are allowed: with 0 and 5, a 5 passes and a 6 throws "deck[0].slot: 6 is outside
    // 0-5". The value is returned so that the check can wrap a read inside an initializer.
    if (value < least || value > most) {
        throw std::runtime_error(field + ": " + std::to_string(value) + " is outside " +
                                 std::to_string(least) + "-" + std::to_string(most));
    }
    return value;
}

// The slot constants are counts, so the checks below use count - 1 as the highest slot: 0-5 for
// the deck, 0-2 for equipment and relics.
constexpr int kDeckSlots = 6, kEquipmentSlots = 3, kRelicSlots = 3, kMostLevel = 10000;

// Floats are stored as the doubles they widen to, which read back to the same float.
ordered_json Number(float value) {
    return static_cast<double>(value);
}

}  // namespace

std::string ToJson(const BattleRecord& r) {
    // ordered_json keeps keys in insertion order, so the order of the statements below is the
    // order in the stored text. Moving one changes the bytes written for an unchanged record.
    ordered_json out;
    out["version"] = r.version;
    out["contentDigest"] = r.contentDigest;
    out["mode"] = BattleModeName(r.mode);
    out["stage"] = r.stage;
    out["seed"] = r.seed;
    out["deck"] = ordered_json::array();
    for (const RecordedAlly& a : r.deck) {
        ordered_json equipment = ordered_json::array();
        for (const RecordedEquipment& e : a.equipment)
            equipment.push_back({{"slot", e.slot}, {"idx", e.idx}, {"upgrade", e.upgrade}});
        out["deck"].push_back({{"slot", a.slot},
                               {"idx", a.idx},
                               {"level", a.level},
                               {"upgrade", a.upgrade},
                               {"transcendence", a.transcendence},
                               {"equipment", equipment}});
    }
    out["relics"] = ordered_json::array();
    for (const RecordedRelic& relic : r.relics)
        out["relics"].push_back({{"slot", relic.slot}, {"idx", relic.idx}, {"count", relic.count}});
    out["inputs"] = ordered_json::array();
    for (const RecordedInput& in : r.inputs) {
        // Only the fields that a kind uses are stored; "endTurn" has just step and kind. A value
        // left in an unused field is dropped, and reads back as the default of RecordedInput.
        ordered_json input{{"step", in.step}, {"kind", in.kind}};
        if (in.kind == "skill") input["skill"] = in.skill;
        if (in.kind == "item") input["item"] = in.item;
        if (in.kind == "skill" || in.kind == "item") {
            input["targetAlly"] = in.targetAlly;
            input["targetSlot"] = in.targetSlot;
        }
        if (in.kind == "auto" || in.kind == "speed") input["on"] = in.on;
        out["inputs"].push_back(input);
    }
    out["checkUps"] = ordered_json::array();
    for (const CheckUp& c : r.checkUps) {
        ordered_json combatants = ordered_json::array();
        for (const CombatantState& s : c.combatants) {
            combatants.push_back({{"who", s.who},
                                  {"hp", Number(s.hp)},
                                  {"mp", Number(s.mp)},
                                  {"shield", Number(s.shield)},
                                  {"gauge", Number(s.gauge)},
                                  {"effects", s.effects}});
        }
        out["checkUps"].push_back(
            {{"turn", c.turn}, {"step", c.step}, {"rolls", c.rolls}, {"combatants", combatants}});
    }
    out["result"] = {{"won", r.result.won}, {"turns", r.result.turns}, {"steps", r.result.steps}};
    return out.dump(1) + "\n";
}

BattleRecord FromJson(const std::string& text) {
    // With exceptions switched off, malformed text yields a discarded value instead of a library
    // exception. `in` stays alive to the end of the function, which the references returned by
    // List depend on.
    const ordered_json in = ordered_json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) throw std::runtime_error("not a JSON battle record");
    BattleRecord r;
    r.version = Field<int>(in, "version", "");
    // Checked before any other field is read, so a record in another format is refused for its
    // version and not for some field it happens to lack.
    if (r.version != kRecordVersion) {
        throw std::runtime_error("version: " + std::to_string(r.version) +
                                 " is not a version this build reads (" + std::to_string(kRecordVersion) +
                                 ")");
    }
    r.contentDigest = Field<std::string>(in, "contentDigest", "");
    const std::string mode = Field<std::string>(in, "mode", "");
    const std::optional<BattleModeType> named = BattleModeByName(mode);
    if (!named) throw std::runtime_error("mode: unknown battle mode \"" + mode + "\"");
    r.mode = *named;
    r.stage = Field<int>(in, "stage", "");
    r.seed = Field<uint64_t>(in, "seed", "");
    const ordered_json& deck = List(in, "deck", "");
    for (size_t i = 0; i < deck.size(); ++i) {
        const std::string at = At("", "deck", i);
        // Braced initializers are evaluated left to right, so when several fields are bad the
        // first in this order is the one reported.
        RecordedAlly a{InRange(Field<int>(deck[i], "slot", at), 0, kDeckSlots - 1, at + "slot"),
                       Field<int>(deck[i], "idx", at),
                       InRange(Field<int>(deck[i], "level", at), 1, kMostLevel, at + "level"),
                       InRange(Field<int>(deck[i], "upgrade", at), 0, kMostLevel, at + "upgrade"),
                       InRange(Field<int>(deck[i], "transcendence", at), 0, kMostLevel, at + "transcendence"),
                       {}};
        // Each deck slot may be taken once. If the first two allies both have slot 2, the second
        // one throws "deck[1].slot: 2 twice".
        for (const RecordedAlly& other : r.deck) {
            if (other.slot == a.slot)
                throw std::runtime_error(at + "slot: " + std::to_string(a.slot) + " twice");
        }
        const ordered_json& equipment = List(deck[i], "equipment", at);
        for (size_t e = 0; e < equipment.size(); ++e) {
            const std::string eat = At(at, "equipment", e);
            a.equipment.push_back(
                {InRange(Field<int>(equipment[e], "slot", eat), 0, kEquipmentSlots - 1, eat + "slot"),
                 Field<int>(equipment[e], "idx", eat),
                 InRange(Field<int>(equipment[e], "upgrade", eat), 0, kMostLevel, eat + "upgrade")});
        }
        r.deck.push_back(std::move(a));
    }
    const ordered_json& relics = List(in, "relics", "");
    for (size_t i = 0; i < relics.size(); ++i) {
        const std::string at = At("", "relics", i);
        r.relics.push_back({InRange(Field<int>(relics[i], "slot", at), 0, kRelicSlots - 1, at + "slot"),
                            Field<int>(relics[i], "idx", at),
                            InRange(Field<int>(relics[i], "count", at), 0, kMostLevel, at + "count")});
    }
    const ordered_json& inputs = List(in, "inputs", "");
    for (size_t i = 0; i < inputs.size(); ++i) {
        const std::string at = At("", "inputs", i);
        RecordedInput input;
        input.step = Field<uint64_t>(inputs[i], "step", at);
        input.kind = Field<std::string>(inputs[i], "kind", at);
        // Steps may repeat but not go back: 5, 5, 8 is accepted, while 5, 4 throws at the second
        // input.
        if (!r.inputs.empty() && input.step < r.inputs.back().step)
            throw std::runtime_error(at + "step: earlier than the input before it");
        // These conditions match the ones in ToJson. A field that belongs to the kind must be
        // present, one that does not is ignored, and an unknown kind is refused.
        if (input.kind == "skill") input.skill = Field<int>(inputs[i], "skill", at);
        if (input.kind == "item") input.item = Field<int>(inputs[i], "item", at);
        if (input.kind == "skill" || input.kind == "item") {
            input.targetAlly = Field<bool>(inputs[i], "targetAlly", at);
            input.targetSlot = Field<int>(inputs[i], "targetSlot", at);
        } else if (input.kind == "auto" || input.kind == "speed") {
            input.on = Field<bool>(inputs[i], "on", at);
        } else if (input.kind != "endTurn") {
            throw std::runtime_error(at + "kind: unknown input \"" + input.kind + "\"");
        }
        r.inputs.push_back(std::move(input));
    }
    const ordered_json& checkUps = List(in, "checkUps", "");
    for (size_t i = 0; i < checkUps.size(); ++i) {
        const std::string at = At("", "checkUps", i);
        CheckUp c{Field<int>(checkUps[i], "turn", at),
                  Field<uint64_t>(checkUps[i], "step", at),
                  Field<uint64_t>(checkUps[i], "rolls", at),
                  {}};
        const ordered_json& combatants = List(checkUps[i], "combatants", at);
        for (size_t k = 0; k < combatants.size(); ++k) {
            const std::string cat = At(at, "combatants", k);
            // Read as double and narrowed, which restores the exact float because ToJson only
            // widened it. FirstDivergence relies on this, as it compares with no tolerance.
            c.combatants.push_back({Field<std::string>(combatants[k], "who", cat),
                                    static_cast<float>(Field<double>(combatants[k], "hp", cat)),
                                    static_cast<float>(Field<double>(combatants[k], "mp", cat)),
                                    static_cast<float>(Field<double>(combatants[k], "shield", cat)),
                                    static_cast<float>(Field<double>(combatants[k], "gauge", cat)),
                                    Field<std::string>(combatants[k], "effects", cat)});
        }
        r.checkUps.push_back(std::move(c));
    }
    const auto result = in.find("result");
    if (result == in.end() || !result->is_object()) throw std::runtime_error("result: missing");
    r.result = {Field<bool>(*result, "won", "result."), Field<int>(*result, "turns", "result."),
                Field<uint64_t>(*result, "steps", "result.")};
    return r;
}

namespace {

// Formats a float the way ToJson stores it, so a reported value can be found in the record's text:
// 100 becomes "100.0".
std::string Text(float v) {
    ordered_json j = static_cast<double>(v);
    return j.dump();
}

}  // namespace

std::optional<Divergence> FirstDivergence(const BattleRecord& recorded, const BattleRecord& replayed) {
    // Only check-ups that both sides have are compared here; a difference in their number waits
    // until after the loop. With 10 recorded and 8 replayed, a changed HP in the third is reported
    // rather than the missing two.
    const size_t shared = std::min(recorded.checkUps.size(), replayed.checkUps.size());
    for (size_t i = 0; i < shared; ++i) {
        const CheckUp& was = recorded.checkUps[i];
        const CheckUp& now = replayed.checkUps[i];
        // The turn reported is the recorded one; the turn numbers themselves are not compared.
        auto differ = [&](std::string who, const char* field, std::string a, std::string b) {
            return Divergence{was.turn, std::move(who), field, std::move(a), std::move(b)};
        };
        if (was.step != now.step)
            return differ("", "step", std::to_string(was.step), std::to_string(now.step));
        if (was.rolls != now.rolls)
            return differ("", "rolls", std::to_string(was.rolls), std::to_string(now.rolls));
        // The shared combatants come before the count, so a difference that belongs to one
        // combatant is reported with its name.
        const size_t count = std::min(was.combatants.size(), now.combatants.size());
        for (size_t k = 0; k < count; ++k) {
            const CombatantState& a = was.combatants[k];
            const CombatantState& b = now.combatants[k];
            // Names are compared first, since the values below mean something only when both
            // entries are the same combatant.
            if (a.who != b.who) return differ(a.who, "who", a.who, b.who);
            if (a.hp != b.hp) return differ(a.who, "hp", Text(a.hp), Text(b.hp));
            if (a.mp != b.mp) return differ(a.who, "mp", Text(a.mp), Text(b.mp));
            if (a.shield != b.shield) return differ(a.who, "shield", Text(a.shield), Text(b.shield));
            if (a.gauge != b.gauge) return differ(a.who, "gauge", Text(a.gauge), Text(b.gauge));
            if (a.effects != b.effects) return differ(a.who, "effects", a.effects, b.effects);
        }
        if (was.combatants.size() != now.combatants.size()) {
            return differ("", "combatants", std::to_string(was.combatants.size()),
                          std::to_string(now.combatants.size()));
        }
    }
    // Differences found after the loop belong to no single check-up, so they carry the last
    // recorded turn, or 0 when the record has no check-ups.
    const int lastTurn = recorded.checkUps.empty() ? 0 : recorded.checkUps.back().turn;
    // "turns" here is the number of check-ups, which covers allied and enemy turns; the result's
    // own count is reported below as "allied turns".
    if (recorded.checkUps.size() != replayed.checkUps.size()) {
        return Divergence{lastTurn, "", "turns", std::to_string(recorded.checkUps.size()),
                          std::to_string(replayed.checkUps.size())};
    }
    const RecordedResult& a = recorded.result;
    const RecordedResult& b = replayed.result;
    if (a.won != b.won)
        return Divergence{lastTurn, "", "won", a.won ? "true" : "false", b.won ? "true" : "false"};
    if (a.turns != b.turns)
        return Divergence{lastTurn, "", "allied turns", std::to_string(a.turns), std::to_string(b.turns)};
    if (a.steps != b.steps)
        return Divergence{lastTurn, "", "steps", std::to_string(a.steps), std::to_string(b.steps)};
    return std::nullopt;
}

// Gives, for example, "turn 3: enemy 2 hp: recorded 40.0, now 38.5", or "turn 3: rolls: recorded
// 17, now 18" when no combatant is named.
std::string Describe(const Divergence& d) {
    std::string line = "turn " + std::to_string(d.turn) + ": ";
    if (!d.combatant.empty()) line += d.combatant + " ";
    return line + d.field + ": recorded " + d.recorded + ", now " + d.now;
}

}  // namespace ravenmark::replay
