// Kills a saving process at random moments and checks that what it stored reads back whole.
//
//   save-kill-harness --kills N [--seed S] [--dir DIR]
//
// Each round starts a child (this program with --child DIR) that loads the player databases from
// DIR/preferences.json the way the game does, then saves all four in a loop, each generation of
// data different from the last in every database. The child reports on its standard output when it
// begins and when it has committed a generation. The parent kills it with SIGKILL after a number of
// begun generations and a delay, both drawn from the seed, and then reads the file: it must hold
// exactly the last committed generation or the one being saved, in all four databases, with nothing
// set aside as unreadable. Prints the counts; exits 1 on the first file that is not whole.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "foundation/DataBaseRoot.h"
#include "platform/ContentDirectory.h"
#include "platform/Engine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

using Roster = UserCharacterDatabase;
using Inventory = UserInventoryDatabase;
using Modes = UserBattleModeDatabase;

std::string Uid(const char* kind, int64_t generation, int n) {
    char text[64];
    std::snprintf(text, sizeof text, "%s-%08llx-%04x", kind, static_cast<unsigned long long>(generation), n);
    return text;
}

// The data of one generation. Every database changes from one generation to the next, and the
// roster and the equipment grow and shrink, so a file that mixed two generations would show it.
struct Generation {
    UserInfoDatabase info{UserInfoDatabase::Empty{}};
    Roster roster{Roster::Empty{}};
    Inventory inventory{Inventory::Empty{}};
    Modes modes{Modes::Empty{}};

    explicit Generation(int64_t g) {
        info.firstStartTime = DateTime::FromCivil(2026, 1, 1, 12, 0, 0);
        info.cloudLoadCoolTime = info.firstStartTime;
        for (int32_t m = 0; m < 5; ++m)
            info.moneyList[static_cast<MoneyType>(m)] = m == 0 ? g : g * 7 + m;
        info.scrollList[LootScrollType::RelicsScroll] = g % 13;
        info.speedx2 = g % 2 == 1;
        for (int64_t i = 0; i < g % 9; ++i)
            info.purchasedShopItem.push_back("product-" + std::to_string(i));
        for (auto type :
             {MissionType::Character, MissionType::Equipment, MissionType::Item, MissionType::Relic})
            info.missionList[type].push_back({static_cast<int32_t>(g % 50), g % 3 == 0, false});

        const int pieces = 10 + static_cast<int>(g % 37);
        for (int n = 0; n < pieces; ++n)
            inventory.equipments.push_back({Uid("e", g, n), n % 40, static_cast<int32_t>(g % 11), "", false});
        inventory.relics.push_back({7, static_cast<int32_t>(g % 5) + 1});
        inventory.placedRelicDecks.assign(3, std::vector<int32_t>(3, -1));
        inventory.placedRelicDecks[0][0] = 7;
        inventory.itemMaxCountLevel = 1 + static_cast<int32_t>(g % 20);

        const int characters = 3 + static_cast<int>(g % 41);
        auto piece = inventory.equipments.begin();
        for (int n = 0; n < characters; ++n) {
            Roster::UserCharacterData& c = roster.characters.emplace_back();
            c.uid = Uid("c", g, n);
            c.idx = n % 50;
            c.level = 1 + static_cast<int32_t>((g + n) % 50);
            for (int32_t slot = 0; slot < 3; ++slot) {
                c.equipedEquipments[slot] = "";
                if (piece != inventory.equipments.end() && (n + slot) % 2 == 0) {
                    c.equipedEquipments[slot] = piece->uid;
                    piece->equipedCharacterUId = c.uid;
                    ++piece;
                }
            }
        }
        roster.placedCharacterDecks.assign(3, std::vector<NullableString>(6));
        roster.placedCharacterDecks[g % 3][0] = roster.characters.front().uid;

        for (int32_t m = 0; m <= 6; ++m) {
            const auto mode = static_cast<BattleModeType>(m);
            modes.selectedStageNums[mode] = 1;
            modes.selectedDeckNums[mode] = static_cast<int32_t>(g % 3);
            modes.selectedRelicDeckNums[mode] = 0;
            modes.highestStageNums[mode] = static_cast<int32_t>(g % 1000);
        }
        modes.autoBattleOnly = g % 5 == 0;
    }
};

// Writes a line to standard output at once (the parent may kill us right after).
void Report(const char* what, int64_t generation) {
    const std::string line = std::string(what) + " " + std::to_string(generation) + "\n";
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, line.data() + written, line.size() - written);
        if (n <= 0) std::_Exit(4);  // the parent has gone
        written += static_cast<size_t>(n);
    }
}

EngineServices FileServices(const std::string& path) {
    EngineServices s;
    s.preferences = std::make_unique<FilePreferences>(path);
    s.resources = std::make_unique<Resources>(ravenmark::BuiltContentDirectory());
    s.random = std::make_unique<SeededRandom>(1);
    s.guids = std::make_unique<GuidSource>(1);
    s.clock = std::make_unique<FixedClock>(DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
    return s;
}

// The child: load as the game does, then save generation after generation until killed.
int Child(const std::string& dir) {
    Engine engine(FileServices(dir + "/preferences.json"));
    UserInfoDatabase::Load();
    Inventory::Load();
    Roster::Load();
    Modes::Load();
    for (int64_t g = UserInfoDatabase::Inst().GetMoneyPoint(MoneyType::Coin) + 1;; ++g) {
        Generation next(g);
        UserInfoDatabase::Inst() = next.info;
        Roster::Inst() = next.roster;
        Inventory::Inst() = next.inventory;
        Modes::Inst() = next.modes;
        Report("begin", g);
        if (!DataBaseRoot::SaveUserDataAll()) return 3;
        Report("done", g);
    }
}

// What the file holds: the generation all four databases agree on, or an error.
struct Stored {
    std::optional<int64_t> generation;
    std::string error;
};

Stored ReadStored(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {0, ""};  // nothing committed yet
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, std::string> values;
    try {
        values = FilePreferences::Parse(text.str());
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("the file does not parse: ") + e.what()};
    }
    for (const auto& [key, value] : values)
        if (key.find(".unreadable") != std::string::npos) return {std::nullopt, key + " was set aside"};
    try {
        const auto info = DatabaseCodec<UserInfoDatabase>::Decode(values.at(UserInfoDatabase::ClassName));
        const int64_t g = info->GetMoneyPoint(MoneyType::Coin);
        const Generation expected(g);
        if (!(*info == expected.info)) return {std::nullopt, "the info database is not generation's own"};
        if (!(*DatabaseCodec<Roster>::Decode(values.at(Roster::ClassName)) == expected.roster))
            return {std::nullopt, "the roster is not of generation " + std::to_string(g)};
        if (!(*DatabaseCodec<Inventory>::Decode(values.at(Inventory::ClassName)) == expected.inventory))
            return {std::nullopt, "the inventory is not of generation " + std::to_string(g)};
        if (!(*DatabaseCodec<Modes>::Decode(values.at(Modes::ClassName)) == expected.modes))
            return {std::nullopt, "the battle modes are not of generation " + std::to_string(g)};
        return {g, ""};
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("a database does not read: ") + e.what()};
    }
}

struct Options {
    int kills = 40;
    uint64_t seed = 1;
    std::string dir;
};

int Parent(const char* self, const Options& options) {
    std::string dir = options.dir;
    if (dir.empty()) {
        char pattern[] = "/tmp/ravenmark-save-kill-XXXXXX";
        if (!::mkdtemp(pattern)) return std::perror("mkdtemp"), 2;
        dir = pattern;
    }
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/preferences.json";
    std::mt19937_64 random(options.seed);
    int64_t committed = 0;  // the last generation the file is known to hold
    int heldCommitted = 0, heldNew = 0;
    for (int round = 0; round < options.kills; ++round) {
        // Kill after 1 to 3 begun generations, then 0 to 3 ms into the next save.
        const int begunBeforeKill = 1 + static_cast<int>(random() % 3);
        const auto delay = std::chrono::microseconds(random() % 3000);
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return std::perror("pipe"), 2;
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            ::execl(self, self, "--child", dir.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(pipeFds[1]);
        FILE* lines = ::fdopen(pipeFds[0], "r");
        int64_t lastDone = committed, lastBegun = committed;
        int begun = 0;
        char line[64];
        while (begun < begunBeforeKill && std::fgets(line, sizeof line, lines)) {
            long long g = 0;
            if (std::sscanf(line, "begin %lld", &g) == 1) lastBegun = g, ++begun;
            if (std::sscanf(line, "done %lld", &g) == 1) lastDone = g;
        }
        // The process kill needs the child to be somewhere in its save: this wait places it.
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (std::fgets(line, sizeof line, lines)) {  // what it reported before it died
            long long g = 0;
            if (std::sscanf(line, "begin %lld", &g) == 1) lastBegun = g;
            if (std::sscanf(line, "done %lld", &g) == 1) lastDone = g;
        }
        std::fclose(lines);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            std::cerr << "round " << round << ": the child ended on its own (status " << status << ")\n";
            return 1;
        }
        const Stored stored = ReadStored(file);
        if (!stored.generation) {
            std::cerr << "round " << round << ": " << stored.error << "\n";
            return 1;
        }
        const int64_t g = *stored.generation;
        if (g == lastDone) {
            ++heldCommitted;
        } else if (g == lastBegun && g == lastDone + 1) {
            ++heldNew;
        } else {
            std::cerr << "round " << round << ": the file holds generation " << g << ", expected " << lastDone
                      << " (committed) or " << lastDone + 1 << " (being saved)\n";
            return 1;
        }
        committed = g;
    }
    std::cout << "kills " << options.kills << ", file whole after every kill: " << heldCommitted
              << " held the last committed generation, " << heldNew << " the one being saved; " << committed
              << " generations saved in all\n";
    if (options.dir.empty()) std::filesystem::remove_all(dir);
    return 0;
}

}  // namespace
}  // namespace ravenmark

int main(int argc, char** argv) {
    using namespace ravenmark;
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return Child(argv[2]);
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--kills")
            options.kills = std::stoi(argv[i + 1]);
        else if (flag == "--seed")
            options.seed = std::stoull(argv[i + 1]);
        else if (flag == "--dir")
            options.dir = argv[i + 1];
        else
            return std::cerr << "usage: save-kill-harness --kills N [--seed S] [--dir DIR]\n", 2;
    }
    if (argc % 2 == 0) return std::cerr << "usage: save-kill-harness --kills N [--seed S] [--dir DIR]\n", 2;
    return Parent("/proc/self/exe", options);
}
