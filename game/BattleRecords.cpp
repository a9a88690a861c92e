/*
 * When a battle ends, its record is stamped with a content digest and written as JSON under the
 * next free number, then the oldest numbered files beyond the limit are deleted. The digest is
 * taken once, when the callback is attached. No counter is held in memory: each save lists the
 * folder again to find its number.
 */
#include "game/BattleRecords.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "battle/BattleModeView.h"
#include "battle/replay/ContentDigest.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {

namespace fs = std::filesystem;

// The number of a kept record, "battle-000042.json" -> 42; -1 for any other file.
long long RecordNumber(const fs::path& path) {
    const std::string name = path.filename().string();
    if (!name.starts_with("battle-") || !name.ends_with(".json")) return -1;
    // Cuts the 7 characters of "battle-" and the 5 of ".json".
    const std::string digits = name.substr(7, name.size() - 7 - 5);
    long long number = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must fill the whole middle, so "battle-12a.json" and "battle-.json" give -1.
    return error == std::errc() && end == digits.data() + digits.size() ? number : -1;
}

void Keep(const BattleModeView& battle, const fs::path& folder, const std::string& digest) {
    std::error_code error;
    fs::create_directories(folder, error);
    std::vector<std::pair<long long, fs::path>> kept;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (const long long number = RecordNumber(entry.path()); number >= 0)
            kept.emplace_back(number, entry.path());
    }
    std::sort(kept.begin(), kept.end());
    // Sorted by number, not name, so 1000000 follows 999999.
    const long long next = kept.empty() ? 1 : kept.back().first + 1;
    char name[40];
    std::snprintf(name, sizeof name, "battle-%06lld.json", next);
    replay::BattleRecord record = battle.recorder.record();
    record.contentDigest = digest;
    const fs::path path = folder / name;
    std::ofstream out(path, std::ios::binary);
    out << replay::ToJson(record);
    if (!out) {
        Engine::Current().log().Write("the battle record could not be written to " + path.string());
        return;
    }
    // A failure seen above returns first and deletes nothing. With 20 older records the list now
    // holds 21, so one goes.
    kept.emplace_back(next, path);
    // The oldest go first; anything else in the folder is left alone.
    for (size_t i = 0; i + kKeptBattleRecords < kept.size(); ++i)
        fs::remove(kept[i].second, error);
}

}  // namespace

void KeepBattleRecords(BattleModeView& battle, const std::string& folder, const std::string& contentRoot) {
    std::string digest;
    try {
        digest = replay::ContentDigest(contentRoot);
    } catch (const std::exception& e) {
        // The digest stays empty and records are still kept.
        Engine::Current().log().Write(std::string("battle records without a content digest: ") + e.what());
    }
    // Captured by value, because the callback outlives this call.
    battle.onBattleEnded.push_back([folder, digest](BattleModeView& ended) { Keep(ended, folder, digest); });
}

}  // namespace ravenmark
