/*
 * Turns the command line into a SimOptions and holds the help text. ParseSimOptions walks the
 * arguments once, and the helpers above it check numbers, lists, mode names and decks. Bad input
 * ends in std::invalid_argument with text that names the option. Only the form of the values is
 * checked here; whether a character or stage exists isn't looked up.
 */
#include "tools/ravenmark-sim/SimOptions.h"

#include <charconv>
#include <stdexcept>

#include "foundation/BattleModeNames.h"

namespace ravenmark::sim {
namespace {

// Reads all of `text` as a decimal number. Trailing characters, an empty text, a leading space or
// plus sign and a value too large for long long are all refused, so "12x" fails instead of giving
// 12. `what` only labels the error.
long long Number(const std::string& text, const std::string& what, long long least) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least) {
        throw std::invalid_argument(what + ": expected a whole number of at least " + std::to_string(least) +
                                    ", found \"" + text + "\"");
    }
    return value;
}

// Cuts at every separator and keeps empty parts: "3-7" gives "3" and "7", "5-" gives "5" and an
// empty part, and an empty text gives one empty part. The result therefore has at least one
// element, which lets callers read the first without a check.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(by, from);
        // After the last separator `at` is npos, and substr cuts the oversized length down to the
        // rest of the text.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

BattleModeType ModeNamed(const std::string& name) {
    if (const std::optional<BattleModeType> mode = BattleModeByName(name)) return *mode;
    throw std::invalid_argument("--mode: unknown battle mode \"" + name + "\" (" + BattleModeNameList() +
                                ")");
}

// Reads entries such as "12:30:2,15:20": character 12 at level 30 with upgrade 2, then character
// 15 at level 20 with upgrade 0. The order given is kept.
std::vector<DeckEntry> Deck(const std::string& text) {
    // An empty deck stands for the first-run deck in SimOptions, so no entries are listed here.
    if (text == "first-run") return {};
    std::vector<DeckEntry> deck;
    for (const std::string& part : Split(text, ',')) {
        const std::vector<std::string> fields = Split(part, ':');
        // An empty entry, as after a trailing comma, has a single field and is refused here.
        if (fields.size() < 2 || fields.size() > 3) {
            throw std::invalid_argument("--deck: expected IDX:LEVEL[:UPGRADE], found \"" + part + "\"");
        }
        DeckEntry entry;
        entry.idx = static_cast<int>(Number(fields[0], "--deck idx", 1));
        entry.level = static_cast<int>(Number(fields[1], "--deck level", 1));
        if (fields.size() == 3) entry.upgrade = static_cast<int>(Number(fields[2], "--deck upgrade", 0));
        deck.push_back(entry);
    }
    if (deck.size() > 6) throw std::invalid_argument("--deck: at most six characters");
    return deck;
}

}  // namespace

// Lists the options that ParseSimOptions accepts, with their defaults. The two are not linked in
// code, so a new option or default has to be changed in both.
const char* SimUsage() {
    return "usage: ravenmark-sim [options]\n"
           "Plays battles automatically, headless and in virtual time, and prints per stage the win rate,\n"
           "the allied turns and the battle time in game seconds, how often each status effect that was\n"
           "offered took hold (buffs and heals by their caster, skill and name; debuffs the same), and the\n"
           "simulator's throughput.\n"
           "  --mode NAME          battle mode: Adventure (default), MiddleEarth, Boss, Dungeon,\n"
           "                       SpiritEarth, Devildom\n"
           "  --stage N | N-M      stage number or range (default 1)\n"
           "  --runs N             battles per stage (default 1)\n"
           "  --seed N             random seed of the first battle; battle i uses seed+i (default 1)\n"
           "  --content DIR        content folder (default: the shipped content)\n"
           "  --deck first-run     the first-run deck (default)\n"
           "  --deck IDX:LEVEL[:UPGRADE],...   up to six characters, placed in slot order\n"
           "  --json               one JSON object instead of text (timing figures under \"timing\")\n"
           "  --campaign           the progression simulator: each run (--runs, seeds from --seed) is a new\n"
           "                       player who plays Adventure in order on AUTO from the first-run data,\n"
           "                       replays what it loses and spends between battles; per stage it reports\n"
           "                       the battles needed, the win rate at the first try and the deck power\n"
           "  --report FILE.html   with --campaign: a page with charts of the same\n"
           "  --jobs N             spread the battles (with --campaign, the runs; default half the cores)\n"
           "                       over N processes; the results are those of one\n"
           "  --record DIR         write each battle's record to DIR/<mode>-<stage>-seed<seed>.json\n"
           "  --replay FILE        play a battle record again and print \"identical\" (exit 0) or the\n"
           "                       first check-up that differs (exit 1); other content: exit 2\n"
           "  --help               this text\n"
           "Exit code 2 on bad arguments or bad content.\n";
}

// Starts from the defaults in SimOptions and overwrites them from left to right, so the last of a
// repeated option wins. Help is only a flag: the remaining arguments are still parsed, and a bad
// one still throws.
SimOptions ParseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the current option and moves `i` onto it, so the loop doesn't
        // read it as an option. It must be called once per option that needs a value. `arg` keeps
        // naming the option, which the error message relies on.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + ": needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--campaign") {
            options.campaign = true;
        } else if (arg == "--report") {
            options.report = value();
        } else if (arg == "--mode") {
            options.mode = ModeNamed(value());
        } else if (arg == "--stage") {
            // The dash is the separator, so "-5" splits into an empty part and "5" and fails as a
            // number.
            const std::vector<std::string> range = Split(value(), '-');
            if (range.size() > 2) throw std::invalid_argument("--stage: expected N or N-M");
            options.firstStage = static_cast<int>(Number(range[0], "--stage", 1));
            // A single number makes a range of one stage: "4" gives 4 to 4, and "4-9" gives 4 to
            // 9.
            options.lastStage =
                range.size() == 2 ? static_cast<int>(Number(range[1], "--stage", 1)) : options.firstStage;
            if (options.lastStage < options.firstStage)
                throw std::invalid_argument("--stage: the range runs backwards");
        } else if (arg == "--runs") {
            options.runs = static_cast<int>(Number(value(), "--runs", 1));
        } else if (arg == "--seed") {
            // Zero is allowed. The number is read as signed, so the largest seed accepted is that
            // of long long, not of uint64_t.
            options.seed = static_cast<uint64_t>(Number(value(), "--seed", 0));
        } else if (arg == "--jobs") {
            options.jobs = static_cast<int>(Number(value(), "--jobs", 1));
            // Kept apart from the number so that an explicit "--jobs 1" can be told from the
            // default of 1.
            options.jobsGiven = true;
        } else if (arg == "--record") {
            options.recordDir = value();
        } else if (arg == "--replay") {
            options.replayFile = value();
        } else if (arg == "--content") {
            options.content = value();
        } else if (arg == "--deck") {
            options.deck = Deck(value());
        } else {
            // Reached by stray words as well as misspelt options, since there are no positional
            // arguments.
            throw std::invalid_argument("unknown option \"" + arg + "\" (see --help)");
        }
    }
    return options;
}

}  // namespace ravenmark::sim
