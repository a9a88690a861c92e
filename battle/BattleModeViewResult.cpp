// The end of a stage: its rewards, the player's progress in the mode, the
// next stage of an adventure, and the end of the battle with its result.
#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "battle/BattleRewards.h"
#include "battle/TurnCommandPanel.h"
#include "data/stages/BattleStageDatabaseResourcesLoad.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/DataBaseRoot.h"
#include "platform/Engine.h"
#include "player/UserBattleModeDatabase.h"

namespace ravenmark {

void BattleModeView::NextBattleStage() {
    AddDropLootData();
    UserBattleModeDatabase& progress = UserBattleModeDatabase::Inst();
    const BattleStageDatabaseResourcesLoad& stages = BattleStageDatabaseResourcesLoad::Inst();
    const int stageNum = curStageData->stageNum;
    const int next = stageNum + 1;
    const bool hasNext = stages.GetLastStageNumber(curBattleModeType) >= next;
    // Read before this clear is recorded: a player who plays the frontier
    // stage finds the next one selected.
    const int highest = progress.GetBattleModeHighestStageNum(curBattleModeType);
    if (highest == progress.GetSelectedStageNum(curBattleModeType) && hasNext) {
        progress.SetStageNum(curBattleModeType, next);
    }
    progress.AddHighestStageNum(curBattleModeType, stageNum);
    // The rewards were saved before the clear was recorded; the clear is saved
    // too, so a closed game never keeps the rewards and loses the progress.
    progress.Save();

    const StageData* nextStage = curBattleModeType == BattleModeType::Adventure && hasNext
                                     ? stages.FindStageData(curBattleModeType, next)
                                     : nullptr;
    if (nextStage) {
        curStageData = nextStage;
        StartBattleStage();
    } else {
        EndBattleStage();
    }
}

void BattleModeView::AddDropLootData() {
    const int highest = UserBattleModeDatabase::Inst().GetBattleModeHighestStageNum(curBattleModeType);
    const ValueDatabaseStaticJson& values = ValueDatabaseStaticJson::Inst();

    auto coin = std::make_shared<MoneyDropLootData>();
    coin->detailLootType = MoneyType::Coin;
    coin->dropPercentage = 100.0f;
    coin->count = values.GetStageCoin(curBattleModeType, curStageData->level);
    auto exp = std::make_shared<ExpDropLootData>();
    exp->dropPercentage = 100.0f;
    exp->count = values.GetStageExp(curBattleModeType, curStageData->level);
    // An automatic-only battle doubles the base rewards, not the drops.
    battle_rewards::RewardingDropLootData(*this, {coin, exp}, battle_links::AutoBattleOnly() ? 2 : 1);

    battle_rewards::RewardingDropLootData(*this, curStageData->dropLootDatas, 1);
    if (curStageData->stageNum >= highest) {
        battle_rewards::RewardingDropLootData(*this, curStageData->firstClearDropLootDatas, 1);
    }
    DataBaseRoot::SaveUserDataAll();
}

void BattleModeView::EndBattleStage() {
    curBattleStateType = BattleStateType::BattleEnd;
    recorder.End(*this, Engine::Current().time().frameCount);
    Engine::Current().time().timeScale = 1.0f;
    // The controller's own routines stop; the combatants' routines go on.
    StopAllCoroutines();
    EnableTurnOnBlurImage(false);
    if (turnOnBehaviourView) turnOnBehaviourView->CloseView();
    battle_rewards::SortStoredLoot(storedLootList);
    // The result screen listens here.
    const auto listeners = onBattleEnded;
    for (const auto& listener : listeners)
        listener(*this);
    battle_rewards::PostLeaderboardPoint();
}

}  // namespace ravenmark
