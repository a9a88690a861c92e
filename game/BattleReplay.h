#pragma once
// `ravenmark --replay FILE`: a kept battle record played back on screen. The start-up runs as
// ever, on a player of the program's own (never the player's save); then the record's deck and
// relics are placed, its settings set, the battle begun with its seed between two steps, and
// every recorded press comes at its step. When the battle ends its new record is held against
// the old: "identical", or the first check-up that differs.
#include <memory>
#include <string>

#include "battle/replay/BattleRecord.h"
#include "battle/replay/InputFeed.h"

namespace ravenmark {

class BattleModeView;
class Engine;

class BattleReplay {
  public:
    // Reads `file` and checks that it was recorded on the content at `contentRoot`; throws
    // std::runtime_error naming the file when it cannot be read, is no battle record or was
    // made with other content.
    static std::unique_ptr<BattleReplay> Load(const std::string& file, const std::string& contentRoot);

    // Before every fixed step (DesktopApp::SetBeforeStep): begins the battle once the
    // start-up has loaded the player's databases, then plays the presses that are due.
    void BeforeStep(Engine& engine);

    bool begun() const { return begun_; }
    // From the battle's start to its end: the player's presses must not reach it meanwhile.
    bool playing() const;
    // "identical", or the first difference (or why the battle could not begin); empty while
    // the battle has not ended.
    const std::string& verdict() const { return verdict_; }

  private:
    explicit BattleReplay(replay::BattleRecord record);
    void Begin(Engine& engine, BattleModeView& battle);

    replay::BattleRecord record_;
    replay::InputFeed inputs_;
    BattleModeView* battle_ = nullptr;
    bool begun_ = false;
    std::string verdict_;
};

}  // namespace ravenmark
