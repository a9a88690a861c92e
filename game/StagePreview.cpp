/*
 * Turns the text of --battle into a running battle in two steps. OpenStagePreview checks the mode
 * and stage at once, then leaves a component in the scene that holds the result. That component
 * waits in Update until the game data is loaded, swaps the home screen for the battlefield, starts
 * the battle and destroys its own object. StagePreviewReport only reads the battle view.
 */
#include "game/StagePreview.h"

#include <charconv>
#include <string_view>

#include "battle/BattleModeView.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "foundation/BattleModeNames.h"
#include "foundation/DataBaseRoot.h"
#include "screens/home/HomeView.h"
#include "ui/BackView.h"

namespace ravenmark {
namespace {

// Starts the battle on the first frame after the start-up has loaded the databases and opened
// the home screen, then removes itself.
class StagePreviewStarter final : public ComponentOf<StagePreviewStarter> {
  public:
    BattleModeType mode = BattleModeType::Adventure;
    // Borrowed, and set by OpenStagePreview just after the component is made; Update reads it
    // without a null test.
    const StageData* stage = nullptr;
    uint64_t startFrame = 5;

    void Update(float) override {
        Engine& engine = Engine::Current();
        // Both conditions must hold: OpenStagePreview asks for the tables before this object
        // exists, so the loaded flag alone says little about how far start-up has come.
        if (engine.time().frameCount < startFrame || !DataBaseRoot::IsGameDataLoaded) return;
        if (BattleModeView* battle = BattleModeView::Inst()) {
            // As the stage screen does on its way in: the home screen and its backdrop give way to the field.
            if (HomeView* home = HomeView::Inst()) home->CloseHomeView();
            if (BackView* back = BackView::Inst()) back->OpenBattleBack();
            battle->InitBattleStage(mode, stage);
            engine.log().Write("stage preview: the battle of stage " + std::to_string(stage->stageNum) +
                               " started");
        } else {
            engine.log().Write("stage preview: the scene has no battle view");
        }
        // Reached with or without a battle view, so the start is tried once and not repeated.
        engine.scene().Destroy(gameObject());
    }
};

}  // namespace

bool OpenStagePreview(Engine& engine, const std::string& modeAndStage, std::string& error) {
    const size_t colon = modeAndStage.find(':');
    const std::string_view mode = std::string_view(modeAndStage).substr(0, colon);
    // Without a colon, find gives npos and npos + 1 wraps to 0, so mode and stage both take the
    // whole text: a bare mode name passes the mode check and is refused below as a stage number.
    const std::string_view stageText = std::string_view(modeAndStage).substr(colon + 1);
    const std::optional<BattleModeType> modeType = BattleModeByName(mode);
    if (!modeType) {
        error = "unknown battle mode \"" + std::string(mode) + "\" (" + BattleModeNameList() + ")";
        return false;
    }
    int stageNumber = 0;
    auto [end, ec] = std::from_chars(stageText.data(), stageText.data() + stageText.size(), stageNumber);
    // The end test refuses trailing text: "12x" parses as 12 but stops at the x. "0" and "-3"
    // parse and fail the range test; empty or overflowing text sets ec.
    if (ec != std::errc() || end != stageText.data() + stageText.size() || stageNumber < 1) {
        error = "the stage of --battle is a number from 1, not \"" + std::string(stageText) + "\"";
        return false;
    }
    // The tables load once; loading them now lets a wrong stage be refused before the window opens.
    DataBaseRoot::LoadGameData();
    const BattleModeType type = *modeType;
    const StageData* stage = BattleStageDatabaseResourcesLoad::Inst().FindStageData(type, stageNumber);
    if (!stage) {
        error = std::string(mode) + " has no stage " + std::to_string(stageNumber) + " (the last is " +
                std::to_string(BattleStageDatabaseResourcesLoad::Inst().GetLastStageNumber(type)) + ")";
        return false;
    }
    auto* starter = engine.scene().CreateObject("StagePreview")->AddComponent<StagePreviewStarter>();
    starter->mode = type;
    starter->stage = stage;
    return true;
}

std::string StagePreviewReport() {
    const BattleModeView* battle = BattleModeView::Inst();
    if (!battle || !battle->curStageData) return "battle: not started";
    const bool ended = battle->curBattleStateType == BattleModeView::BattleStateType::BattleEnd;
    // curWaveNum counts from 0, so a value of 1 prints as wave 2.
    return "battle: wave " + std::to_string(battle->curWaveNum + 1) + ", " +
           std::to_string(battle->usedTurnAll) + " allied turns, " + (ended ? "ended" : "in play");
}

}  // namespace ravenmark
