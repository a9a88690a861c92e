/*
 * Replays a recorded battle by driving the live battle view. Load parses the record and refuses
 * one whose content digest differs; after that BeforeStep is polled: it waits for the game to be
 * ready, calls Begin once, and from then on hands each frame number to the input feed. Begin hooks
 * the battle's end, where the new recording is compared with the old one and the verdict is set.
 */
#include "game/BattleReplay.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "battle/BattleModeView.h"
#include "battle/replay/ContentDigest.h"
#include "battle/replay/RecordedDeck.h"
#include "battle/simulation/BattleSimulation.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "foundation/DataBaseRoot.h"
#include "platform/Engine.h"
#include "player/UserInfoDatabase.h"
#include "screens/home/HomeView.h"
#include "ui/BackView.h"

namespace ravenmark {
namespace {

// The start-up has shown its first frames by then, as for --battle.
constexpr uint64_t kFirstFrame = 5;

}  // namespace

// The feed is built from record_, not from the moved-from parameter, so record_ has to stay
// declared before inputs_.
BattleReplay::BattleReplay(replay::BattleRecord record)
    : record_(std::move(record)), inputs_(record_.inputs) {}

std::unique_ptr<BattleReplay> BattleReplay::Load(const std::string& file, const std::string& contentRoot) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    replay::BattleRecord record;
    try {
        record = replay::FromJson(text.str());
    } catch (const std::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
    const std::string digest = replay::ContentDigest(contentRoot);
    if (record.contentDigest != digest) {
        throw std::runtime_error(file + ": recorded with other content (" + record.contentDigest + "; " +
                                 contentRoot + " is " + digest + ")");
    }
    return std::unique_ptr<BattleReplay>(new BattleReplay(std::move(record)));
}

bool BattleReplay::playing() const {
    // battle_ is dereferenced only once it equals the current instance, so a view that has been
    // replaced is never touched.
    return begun_ && battle_ && battle_ == BattleModeView::Inst() && battle_->recorder.recording();
}

void BattleReplay::BeforeStep(Engine& engine) {
    BattleModeView* battle = BattleModeView::Inst();
    if (!begun_) {
        if (engine.time().frameCount < kFirstFrame || !DataBaseRoot::IsGameDataLoaded || !battle) return;
        Begin(engine, *battle);
    }
    // A scene built again has another battle view: the replay is over.
    if (battle_ && battle_ == battle && battle_->recorder.recording())
        inputs_.PlayDue(*battle_, engine.time().frameCount);
}

void BattleReplay::Begin(Engine& engine, BattleModeView& battle) {
    // Set before anything can fail, so a start that fails is not tried again on the next step;
    // battle_ then stays null and no press is played.
    begun_ = true;
    const StageData* stage =
        BattleStageDatabaseResourcesLoad::Inst().FindStageData(record_.mode, record_.stage);
    if (!stage) {
        verdict_ = "the record's stage " + std::to_string(record_.stage) + " is not in this content";
        engine.log().Write("replay: " + verdict_);
        return;
    }
    // The player's settings and deck as the recorded battle began with them.
    const simulation::BattleSetup setup = simulation::SetupOf(record_);
    UserInfoDatabase& settings = UserInfoDatabase::Inst();
    settings.manualAutoBattle = setup.autoBattle;
    settings.autoBattle = setup.autoBattle;
    settings.speedx2 = setup.speedx2;
    replay::PlaceRecordedDeck(record_.mode, record_.deck, record_.relics);
    // As the stage screen does on its way in: the home screen and its backdrop give way to the field.
    if (HomeView* home = HomeView::Inst()) home->CloseHomeView();
    if (BackView* back = BackView::Inst()) back->OpenBattleBack();
    battle_ = &battle;
    // The seed and the end handler have to be in place before InitBattleStage, which begins the
    // battle.
    battle.seedForNextBattle = record_.seed;
    battle.onBattleEnded.push_back([this, &engine](BattleModeView& ended) {
        // The handler stays registered, so it ignores other views and any battle that ends after
        // the verdict is set.
        if (&ended != battle_ || !verdict_.empty()) return;
        const auto divergence = replay::FirstDivergence(record_, ended.recorder.record());
        verdict_ = divergence ? replay::Describe(*divergence) : "identical";
        // Matching check-ups with refused presses are not called identical: with 2 refused, the
        // verdict is "2 recorded presses could not be played".
        if (!divergence && inputs_.refused() > 0)
            verdict_ = std::to_string(inputs_.refused()) + " recorded presses could not be played";
        engine.log().Write("replay: " + verdict_);
    });
    battle.InitBattleStage(record_.mode, stage);
    engine.log().Write("replay: the battle of stage " + std::to_string(record_.stage) + " with seed " +
                       std::to_string(record_.seed) + " began");
}

}  // namespace ravenmark
