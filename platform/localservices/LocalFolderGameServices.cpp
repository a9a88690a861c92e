/*
 * Keeps saved games, their metadata and a score table as plain files in one folder. Opening a game
 * scans the folder for copies and hands back a SavedGame whose handle is the path of the chosen
 * one; reading follows that handle, while committing goes by the name. Results of these three
 * calls pass through one helper, which runs the callback at once or after a wait on the current
 * scheduler. Apart from looking up scores, the file work depends on an earlier successful sign-in.
 */
#include "platform/localservices/LocalFolderGameServices.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace ravenmark {
namespace fs = std::filesystem;
namespace {

bool ReadFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Written beside the target and renamed over it, so a reader never sees half a file.
bool WriteFileAtomically(const fs::path& path, const std::string& text) {
    // The suffix is added to the full name, so "a.save" is first written as "a.save.tmp" in the
    // same folder, and the scan for ".save" files passes over it.
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Flushing first brings a failed write, such as a full disk, into the stream's state while
        // the old target is still untouched.
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return !ec;
}

// Only the last extension is replaced: "a.save" gives "a.meta.json".
fs::path MetaPathOf(const fs::path& save) {
    fs::path meta = save;
    meta.replace_extension(".meta.json");
    return meta;
}

// The metadata of one copy; a copy without readable metadata counts as never played.
SavedGame ReadMeta(const fs::path& save, const std::string& name) {
    SavedGame game;
    game.name = name;
    game.handle = save.string();
    std::string text;
    if (!ReadFile(MetaPathOf(save), text)) return game;
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below turns away. Missing keys fall back to the defaults given here.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return game;
    game.playedTimeTicks = json.value("playedTimeTicks", int64_t{0});
    game.description = json.value("description", std::string());
    game.lastModified = DateTime::FromBinary(json.value("lastModified", uint64_t{0}));
    return game;
}

// Both parameters are taken by value because they must live in the coroutine across the wait; a
// reference could dangle by the time the answer runs.
Routine AnswerAfter(double seconds, std::function<void()> answer) {
    co_await WaitForSecondsRealtime(seconds);
    answer();
}

}  // namespace

LocalFolderGameServices::LocalFolderGameServices(std::string folder, const WallClock& clock,
                                                 double answerSeconds)
    : folder_(std::move(folder)), clock_(clock), answerSeconds_(answerSeconds) {}

LocalFolderGameServices::~LocalFolderGameServices() {
    // Delayed answers are started with this object as their owner, so those still waiting are
    // stopped with it.
    if (Scheduler* scheduler = Scheduler::Current()) scheduler->StopAll(this);
}

// Without a delay or a scheduler the callback runs before the calling method returns, so callers
// must be ready for an answer inside their own call.
void LocalFolderGameServices::Answer(std::function<void()> answer) {
    Scheduler* scheduler = Scheduler::Current();
    if (answerSeconds_ <= 0.0 || !scheduler) return answer();
    scheduler->Start(this, AnswerAfter(answerSeconds_, std::move(answer)));
}

void LocalFolderGameServices::SignIn(std::function<void(bool)> done) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The error code decides, not the return value, since create_directories also returns false
    // when the folder already exists.
    signedIn_ = !ec;
    if (done) done(signedIn_);
}

void LocalFolderGameServices::OpenSavedGame(const std::string& name,
                                            std::function<void(bool, SavedGame)> done) {
    std::error_code ec;
    if (!signedIn_ || !fs::is_directory(folder_, ec)) {
        if (done) Answer([done] { done(false, {}); });
        return;
    }
    SavedGame chosen;
    chosen.name = name;
    // When no copy exists, the answer is still a success, with a handle to the main path where a
    // first commit will write.
    chosen.handle = (fs::path(folder_) / (name + ".save")).string();
    bool found = false;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".save" || file.rfind(name, 0) != 0) continue;
        SavedGame copy = ReadMeta(entry.path(), name);
        // The first copy replaces the placeholder even with no played time. After that only a
        // strictly longer time wins: with 100, 250 and 250 ticks, the first 250 met is kept.
        if (!found || copy.playedTimeTicks > chosen.playedTimeTicks) chosen = copy;
        found = true;
    }
    if (done) Answer([done, chosen] { done(true, chosen); });
}

void LocalFolderGameServices::CommitSavedGame(const SavedGame& game, const std::vector<uint8_t>& data,
                                              int64_t playedTimeTicks, const std::string& description,
                                              std::function<void(bool)> done) {
    // The commit always writes the main copy; the conflicting copies it replaces are left for
    // the player's sync tool to clean up.
    const fs::path save = fs::path(folder_) / (game.name + ".save");
    nlohmann::json meta = {{"playedTimeTicks", playedTimeTicks},
                           {"description", description},
                           {"lastModified", clock_.Now().ToBinary()}};
    // The metadata is written only once the save itself is in place, and nothing is written while
    // signed out.
    const bool ok = signedIn_ && WriteFileAtomically(save, std::string(data.begin(), data.end())) &&
                    WriteFileAtomically(MetaPathOf(save), meta.dump(1));
    if (done) Answer([done, ok] { done(ok); });
}

void LocalFolderGameServices::ReadSavedGame(const SavedGame& game,
                                            std::function<void(bool, std::vector<uint8_t>)> done) {
    std::string text;
    const bool ok = signedIn_ && ReadFile(game.handle, text);
    // The bytes are copied into the callback because it may run after this method has returned; on
    // failure they are empty.
    if (done) Answer([done, ok, data = std::vector<uint8_t>(text.begin(), text.end())] { done(ok, data); });
}

std::map<std::string, int64_t> LocalFolderGameServices::Leaderboard() const {
    std::map<std::string, int64_t> scores;
    std::string text;
    if (!ReadFile(fs::path(folder_) / "leaderboard.json", text)) return scores;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return scores;
    for (const auto& [id, score] : json.items())
        if (score.is_number_integer()) scores[id] = score.get<int64_t>();
    return scores;
}

void LocalFolderGameServices::PostLeaderboardScore(const std::string& id, int64_t score) {
    if (!signedIn_) return;
    std::map<std::string, int64_t> scores = Leaderboard();
    // A new id is inserted and written. For a known one, only a higher score reaches the file:
    // with 900 stored, 850 or 900 returns here and 950 is saved.
    auto [it, added] = scores.try_emplace(id, score);
    if (!added && score <= it->second) return;
    it->second = score;
    WriteFileAtomically(fs::path(folder_) / "leaderboard.json", nlohmann::json(scores).dump(1));
}

void LocalFolderGameServices::PostAchievementProgress(const std::string&, double) {}

}  // namespace ravenmark
