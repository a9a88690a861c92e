// The battle controller: set-up of a battle, its waves, and the turn order.
#include "battle/BattleModeView.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleLinks.h"
#include "battle/TurnCommandPanel.h"
#include "platform/Engine.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {

// Runs a battle as a chain of states. InitBattleStage seeds the randomness and places the allies,
// each wave adds its enemies to characterList, and Update fills the gauges until somebody is
// ready. GiveTurnToFirstReady then sorts the ready combatants by the rule below and gives the
// first one its turn; OnEndTurn passes the turn on, lets the filling resume or closes the wave.
// curBattleStateType and curTurnStateType together gate the filling, so gauges stand still during
// turns and between waves. The pauses between phases are routines that start the next phase when
// they finish.
bool SortTurnPriority(const BaseCharacter& a, const BaseCharacter& b, int turnPreference) {
    // The combatant that overshot its full gauge more would have been full earlier.
    if (a.behaviourOverPoint != b.behaviourOverPoint) return a.behaviourOverPoint > b.behaviourOverPoint;
    const float speedA = a.GetStatPoint(StatType::speed), speedB = b.GetStatPoint(StatType::speed);
    if (speedA != speedB) return speedA > speedB;
    // Preference 1 puts the ally first, another value the enemy. At equal overflow and speed with
    // preference 2, a grade 1 enemy still goes before a grade 5 ally, because grade is compared
    // later.
    if (a.isAlly != b.isAlly) return turnPreference == 1 ? a.isAlly : !a.isAlly;
    if (a.Grade() != b.Grade()) return a.Grade() > b.Grade();
    if (a.isAlly != b.isAlly) return a.isAlly;
    // Equal slots give false both ways, which keeps this a valid strict ordering for the sort.
    return a.placeNum < b.placeNum;
}

namespace {

// Builds 64 bits from four 16-bit draws, the first ending up highest: draws 1, 2, 3, 4 give
// 0x0001000200030004.
uint64_t ChooseBattleSeed() {
    RandomSource& source = Engine::Current().random();
    uint64_t seed = 0;
    for (int part = 0; part < 4; ++part)
        seed = (seed << 16) | static_cast<uint64_t>(source.Range(0, 1 << 16));
    return seed;
}

uint64_t CurrentFrame() {
    return Engine::Current().time().frameCount;
}

}  // namespace

// A combatant without a battle falls back to the running controller. With neither there is no
// seeded source to roll from, so this throws instead of returning a reference to nothing.
BattleRandom& BattleRandomOf(const BaseCharacter* c) {
    BattleModeView* battle = c && c->curBattleMode ? c->curBattleMode : BattleModeView::Inst();
    if (!battle) throw std::logic_error("a battle rule rolled outside any battle");
    return battle->random;
}

// Same lookup as BattleRandomOf, but the absence of a battle is an allowed case here: callers must
// check for null.
EffectLandings* EffectLandingsOf(const BaseCharacter* c) {
    BattleModeView* battle = c && c->curBattleMode ? c->curBattleMode : BattleModeView::Inst();
    return battle ? &battle->effectLandings : nullptr;
}

// Destroys combatants still listed from before, then empties the lists so that no pointer to a
// destroyed object stays behind.
void BattleModeView::OnAwake() {
    for (BaseCharacter* c : playerList)
        Engine::Current().scene().Destroy(c->gameObject());
    for (BaseCharacter* c : enemyList)
        Engine::Current().scene().Destroy(c->gameObject());
    playerList.clear();
    enemyList.clear();
    ShowBattleScreen(false);
    HideUseSkillInfo();
}

bool BattleModeView::AutoBattle() const {
    return battle_links::Settings().autoBattle;
}

void BattleModeView::InitBattleStage(BattleModeType battleMode, const StageData* stageData) {
    battle_links::PlayBattleBgm(battleMode);
    curBattleModeType = battleMode;
    curStageData = stageData;
    curBattleStateType = BattleStateType::BattleInit;
    commandedItems.clear();
    // A named seed serves one battle: it is used here and reset on the next line, so the battle
    // after it draws a fresh one. Seeding has to come before recorder.Begin, which is handed this
    // controller, and before the first wave rolls its random enemies.
    random.Seed(seedForNextBattle ? *seedForNextBattle : ChooseBattleSeed());
    seedForNextBattle.reset();
    effectLandings.Clear();
    recorder.Begin(*this, CurrentFrame());
    ShowBattleScreen(true);
    HideUseSkillInfo();
    if (turnOnBehaviourView) turnOnBehaviourView->NeedRebuildItemPopup();

    // The first full tie of a battle goes to the allies.
    turnPreference = 1;
    curUsedTurn = usedTurnAll = curUsedItem = 0;
    RefreshItemCountText();

    const bool autoOnly = battle_links::AutoBattleOnly();
    display->AutoBattleOffered(!autoOnly);
    UserInfoDatabase& settings = battle_links::Settings();
    // An automatic-only battle forces autoBattle on but leaves manualAutoBattle alone, so the
    // player's own choice returns with the next ordinary battle.
    settings.autoBattle = autoOnly ? true : settings.manualAutoBattle;
    RefreshAutoButton();
    RefreshSpeedButton();
    // The settings the battle starts with are its first inputs.
    RecordInput({.kind = "auto", .on = settings.autoBattle});
    RecordInput({.kind = "speed", .on = settings.speedx2});

    display->ReleaseAllHUDViews();
    if (turnOnBehaviourView) turnOnBehaviourView->HideAllTargetingIcons();

    for (const auto& [slot, record] : battle_links::PlacedCharacters(curBattleModeType)) {
        if (!record) continue;
        BaseCharacter* ally = battle_links::CreateCharacter(record->idx);
        if (!ally) continue;
        // Set before the init call, so that a BattleRandomOf lookup made during it finds this
        // controller without the fallback.
        ally->curBattleMode = this;
        ally->InitAllyCharacter(slot, record);
        playerList.push_back(ally);
    }
    // Starts with the allies alone; InitBattleWave appends the enemies of each wave.
    characterList = playerList;
    // Emptied here and not in StartBattleStage, so that adventure stages played in a row do not
    // wipe the loot stored by earlier ones.
    storedLootList.clear();
    StartBattleStage();
    StartCoroutine(AllyShowRoutine());
}

Routine BattleModeView::AllyShowRoutine() {
    // Iterates over a copy, since playerList may change while the routine is suspended between
    // frames.
    const std::vector<BaseCharacter*> allies = playerList;
    for (BaseCharacter* ally : allies) {
        display->PlayFirstShowAni(*ally);
        co_await NextFrame{};
    }
}

// Also entered from NextBattleStage for a following adventure stage. The allies and usedTurnAll
// then carry over, while the wave and its turn count start again at zero. curStageData must be
// set.
void BattleModeView::StartBattleStage() {
    curBattleStateType = BattleStateType::BattleStart;
    for (BaseCharacter* ally : playerList)
        ally->ShowTargetingButton(true);
    display->StageBegun(*curStageData);
    curWaveNum = 0;
    curUsedTurn = 0;
    RefreshTurnText();
    InitBattleWave();
}

// Expects enemyList to be empty, as WaveEndRoutine leaves it; leftovers would be appended to
// characterList twice and act twice. curWaveNum must be a valid index into the stage's waves.
void BattleModeView::InitBattleWave() {
    curBattleStateType = BattleStateType::WaveInit;
    const auto& waves = curStageData->waveDatas;
    display->WaveBegun(curWaveNum + 1, static_cast<int>(waves.size()));
    // The turn limit applies per wave: with a maximumTurn of 20, a wave won in 12 turns still
    // leaves 20 for the next.
    curUsedTurn = 0;
    RefreshTurnText();

    const auto& wave = waves[curWaveNum];
    const auto& slots = wave.enemyCharacterDatas;
    for (size_t s = 0; s < slots.size(); ++s) {
        int idx = slots[s].idx;
        // An idx of 0 is an empty slot and -1 asks for a random enemy. Skipped slots keep their
        // place: with only the second slot filled, that enemy gets slot number 1.
        if (idx == 0) continue;
        if (idx == -1) {
            const auto& randoms = wave.randomEnemyList;
            if (randoms.empty()) {
                Engine::Current().log().Write("random enemy slot without a random enemy list");
                continue;
            }
            // Drawn from the rules' stream, so the same seed picks the same enemies. The upper
            // bound is exclusive: three entries give index 0 to 2.
            idx = randoms[random.rules().Range(0, static_cast<int>(randoms.size()))];
        }
        BaseCharacter* enemy = battle_links::CreateCharacter(idx);
        if (!enemy) continue;
        enemy->curBattleMode = this;
        // idx is passed beside the slot data because a random slot's own idx is still -1.
        enemy->InitEnemyCharacter(static_cast<int>(s), &slots[s], idx);
        enemyList.push_back(enemy);
    }
    characterList.insert(characterList.end(), enemyList.begin(), enemyList.end());
    for (BaseCharacter* c : characterList)
        c->OnInitWave();
    StartCoroutine(WaveEntranceRoutine());
}

Routine BattleModeView::WaveEntranceRoutine() {
    const std::vector<BaseCharacter*> enemies = enemyList;
    for (BaseCharacter* enemy : enemies) {
        display->PlayFirstShowAni(*enemy);
        co_await NextFrame{};
    }
    // Both sides are started before either is awaited, so their passives run side by side and the
    // wave waits for the slower one.
    RoutineHandle allies = StartCoroutine(PassiveRoutine(playerList));
    RoutineHandle foes = StartCoroutine(PassiveRoutine(enemyList));
    co_await allies;
    co_await foes;
    co_await WaitForSeconds(0.7);
    StartBattleWave();
}

// Takes the list by value because the routine outlives the call and must not depend on the
// controller's lists. Without an unused passive it ends at once, sparing the wave the opening
// delay.
Routine BattleModeView::PassiveRoutine(std::vector<BaseCharacter*> list) {
    auto unusedPassive = [](const SkillData& s) {
        return s.skillData->IsPassive() && !s.skillData->isUsedPassive;
    };
    const bool any = std::any_of(list.begin(), list.end(), [&](BaseCharacter* c) {
        return std::any_of(c->skills.begin(), c->skills.end(), unusedPassive);
    });
    if (!any) co_return;
    co_await WaitForSeconds(0.2);
    display->PassivesBegun(list);
    for (BaseCharacter* c : list) {
        // This loop stays open across the wait below, so the skills vector must not gain or lose
        // entries meanwhile.
        for (const SkillData& skill : c->skills) {
            // Tested again for each skill, since a passive played earlier in the loop may have
            // changed what counts as unused.
            if (!unusedPassive(skill)) continue;
            BaseBehaviour* behaviour = skill.skillData.get();
            behaviour->OnPlayBehaviour(behaviour->FindSelectableTargets(), c);
            if (!behaviour->isRepeatPassive) co_await WaitForSeconds(0.1);
        }
    }
}

void BattleModeView::StartBattleWave() {
    curBattleStateType = BattleStateType::WaveStart;
    const std::vector<BaseCharacter*> everyone = characterList;
    for (BaseCharacter* c : everyone)
        c->OnStartWave();
    PlayingBattleWave();
}

void BattleModeView::PlayingBattleWave() {
    // These two states are what FillingGauges tests; from here on Update moves the gauges.
    curBattleStateType = BattleStateType::WavePlaying;
    curTurnStateType = TurnStateType::WaitingTurnOn;
    for (BaseCharacter* c : characterList)
        c->OnPlayingWave();
}

bool BattleModeView::FillingGauges() const {
    return curBattleStateType == BattleStateType::WavePlaying &&
           curTurnStateType == TurnStateType::WaitingTurnOn;
}

void BattleModeView::Update(float deltaTime) {
    if (FillingGauges()) FillGauges(deltaTime);
}

uint64_t BattleModeView::IdleSteps(float deltaTime, uint64_t most) const {
    if (!FillingGauges()) return most;
    // The steps before the one in which a living combatant's gauge fills: that
    // step gives a turn. Dead combatants keep gaining but never act.
    uint64_t idle = most;
    // Simulates on copies of the gauges. If one combatant fills on its 5th addition and another on
    // its 9th, the result is 4, leaving the 5th step to Update. idle shrinks along the way, so
    // later combatants are simulated no further than the earliest fill found.
    for (const BaseCharacter* c : characterList) {
        if (c->isDie) continue;
        BehaviourGauge gauge = c->Gauge();
        const float amount = c->GetStatPoint(StatType::speed) * deltaTime;
        uint64_t steps = 0;
        for (; steps < idle; ++steps) {
            gauge.Add(amount);
            if (gauge.full()) break;
        }
        idle = steps;
    }
    return idle;
}

// steps should come from IdleSteps with the same deltaTime. A larger number would carry gauges
// past full without giving a turn. Dead combatants are advanced too, as in FillGauges.
void BattleModeView::LeapOver(float deltaTime, uint64_t steps) {
    if (!FillingGauges()) return;
    // Each gauge takes the additions of every leapt step, one by one, as
    // FillGauges would have made them: the same floats in the same order.
    turnOnList.clear();
    for (BaseCharacter* c : characterList) {
        BehaviourGauge gauge = c->Gauge();
        const float amount = c->GetStatPoint(StatType::speed) * deltaTime;
        for (uint64_t i = 0; i < steps; ++i)
            gauge.Add(amount);
        c->SetGauge(gauge);
    }
}

void BattleModeView::FillGauges(float deltaTime) {
    turnOnList.clear();
    // All gauges take the step before a turn is given, so list position brings no advantage.
    // Several may fill in one step; the others get their turns through
    // CheckAllowBehaviourCharacter.
    for (BaseCharacter* c : characterList) {
        c->AddTimeBP(deltaTime);
        if (c->AllowBehaviour()) turnOnList.push_back(c);
    }
    if (turnOnList.empty()) return;
    GiveTurnToFirstReady();
}

// Needs a non-empty turnOnList. The preference flips after every turn, tied or not: after a turn
// given at 1, the next tie favours the enemy.
void BattleModeView::GiveTurnToFirstReady() {
    const int preference = turnPreference;
    std::stable_sort(turnOnList.begin(), turnOnList.end(),
                     [preference](const BaseCharacter* a, const BaseCharacter* b) {
                         return SortTurnPriority(*a, *b, preference);
                     });
    curTurnOnCharacter = turnOnList.front();
    // Ties of overflow and speed alternate between the sides with every turn given.
    turnPreference = turnPreference == 2 ? 1 : 2;
    InitTurn();
}

void BattleModeView::InitTurn() {
    // Recorded before the counters move, so the recorder sees the turn count without this turn.
    recorder.TurnBegun(*this, CurrentFrame());
    curTurnStateType = TurnStateType::InitTurn;
    if (curTurnOnCharacter->isAlly) {
        // Counted when an allied turn begins; enemy turns do not use up the limit.
        ++curUsedTurn;
        ++usedTurnAll;
        RefreshTurnText();
    }
    display->TurnBegun(*curTurnOnCharacter);
    curTurnOnCharacter->OnInitTurn();
}

void BattleModeView::OnEndTurn() {
    // EndBattleStage leaves the combatants' routines running, so a turn may still finish
    // afterwards; it must not restart the battle.
    if (curBattleStateType == BattleStateType::BattleEnd) return;
    std::erase(turnOnList, curTurnOnCharacter);
    curTurnStateType = TurnStateType::WaitingTurnOn;
    if (turnOnBehaviourView) turnOnBehaviourView->CloseView();
    EnableTurnOnBlurImage(false);
    curTurnOnCharacter = nullptr;
    // A fallen side is looked at before the limit, so killing the last enemy on the final allowed
    // turn clears the wave.
    if (GetAllyAliveCharacterCount() > 0 && GetEnemyAliveCharacterCount() > 0) {
        // A stage without a limit (0) never ends by it, also after enemy turns
        // taken before the first allied one.
        const int limit = curStageData ? curStageData->maximumTurn : 0;
        if (limit > 0 && curUsedTurn == limit) {
            EndBattleStage();
        } else {
            CheckAllowBehaviourCharacter();
        }
    } else {
        EndBattleWave();
    }
}

// Serves gauges that are already full before more time passes. If none is, the state set by
// OnEndTurn lets Update go on filling.
void BattleModeView::CheckAllowBehaviourCharacter() {
    turnOnList.clear();
    for (BaseCharacter* c : characterList) {
        if (c->AllowBehaviour()) turnOnList.push_back(c);
    }
    if (turnOnList.empty()) {
        EnableTurnOnBlurImage(false);
        return;
    }
    GiveTurnToFirstReady();
}

void BattleModeView::EndBattleWave() {
    curBattleStateType = BattleStateType::WaveEnd;
    EnableTurnOnBlurImage(false);
    // When both sides fall together the wave counts as cleared.
    if (GetEnemyAliveCharacterCount() == 0) {
        StartCoroutine(WaveEndRoutine());
    } else if (GetAllyAliveCharacterCount() == 0) {
        EndBattleStage();
    }
}

// Removes the wave's enemies from characterList and leaves the allies, fallen ones included, for
// the next wave.
Routine BattleModeView::WaveEndRoutine() {
    co_await WaitForSeconds(0.5);
    for (BaseCharacter* enemy : enemyList) {
        enemy->ClearCharacter();
        enemy->gameObject()->SetActive(false);
        std::erase(characterList, enemy);
    }
    enemyList.clear();
    CheckNextBattleWave();
}

void BattleModeView::CheckNextBattleWave() {
    ++curWaveNum;
    // curWaveNum counts from zero: in a stage of three waves it reaches 3 after the last one,
    // which leads on to NextBattleStage.
    if (curWaveNum < static_cast<int>(curStageData->waveDatas.size())) {
        InitBattleWave();
    } else {
        ClearBattleWave();
        NextBattleStage();
    }
}

// Unlike OnAwake, this deactivates the combatants instead of destroying them, as they are pooled.
// Stopping the routines keeps a pending wave step from running on the emptied lists.
void BattleModeView::ClearBattleStage() {
    for (BaseCharacter* c : characterList) {
        c->ClearCharacter();
        c->gameObject()->SetActive(false);
    }
    characterList.clear();
    playerList.clear();
    enemyList.clear();
    turnOnList.clear();
    storedLootList.clear();
    ShowBattleScreen(false);
    display->StageCleared();
    StopAllCoroutines();
    if (turnOnBehaviourView) turnOnBehaviourView->CloseItemPopup();
}

Vector3 BattleModeView::GetCharacterPosition(bool isAlly, int slotNum) const {
    const auto& positions = isAlly ? playerPositions : enemyPositions;
    // An unknown slot yields a default position instead of reading outside the list.
    if (slotNum < 0 || slotNum >= static_cast<int>(positions.size())) return {};
    return positions[slotNum]->transform().position();
}

int BattleModeView::GetAllyAliveCharacterCount() const {
    return static_cast<int>(std::count_if(characterList.begin(), characterList.end(),
                                          [](const BaseCharacter* c) { return c->isAlly && !c->isDie; }));
}

int BattleModeView::GetEnemyAliveCharacterCount() const {
    return static_cast<int>(std::count_if(characterList.begin(), characterList.end(),
                                          [](const BaseCharacter* c) { return !c->isAlly && !c->isDie; }));
}

void BattleModeView::AddUsedItem() {
    ++curUsedItem;
    RefreshItemCountText();
}

void BattleModeView::InitCurUsedItem() {
    curUsedItem = 0;
    RefreshItemCountText();
}

// Leaves usedTurnAll untouched, so the battle's total still includes the turns dropped here.
void BattleModeView::ResetCurUsedTurn() {
    curUsedTurn = 0;
    RefreshTurnText();
}

void BattleModeView::AddUsedTurn() {
    ++curUsedTurn;
    ++usedTurnAll;
    RefreshTurnText();
}

void BattleModeView::EnableTurnOnBlurImage(bool enable) {
    display->EnableTurnOnBlurImage(enable);
}

void BattleModeView::RefreshTurnText() {
    if (curStageData) display->TurnCountChanged(curUsedTurn, curStageData->maximumTurn);
}

void BattleModeView::RefreshItemCountText() {
    if (curStageData) display->ItemCountChanged(curUsedItem, curStageData->maximumItemCount);
}

void BattleModeView::RefreshAutoButton() {
    display->AutoBattleChanged(battle_links::Settings().autoBattle);
}

void BattleModeView::RefreshSpeedButton() {
    const bool on = battle_links::Settings().speedx2;
    // EndBattleStage puts the scale back to 1, so InitBattleStage has to apply the setting anew
    // for each battle.
    Engine::Current().time().timeScale = on ? 1.5f : 1.0f;
    display->SpeedChanged(on);
}

void BattleModeView::RecordInput(replay::RecordedInput input) {
    recorder.Input(std::move(input), CurrentFrame());
}

void BattleModeView::ButtonAutoOnOff() {
    UserInfoDatabase& settings = battle_links::Settings();
    // Toggles from manualAutoBattle, which can differ from autoBattle after an automatic-only
    // start; from here both hold the same value.
    settings.manualAutoBattle = !settings.manualAutoBattle;
    settings.autoBattle = settings.manualAutoBattle;
    battle_links::SaveSettings();
    RecordInput({.kind = "auto", .on = settings.autoBattle});
    RefreshAutoButton();
    if (curTurnOnCharacter && curTurnOnCharacter->curStateType == BaseCharacter::CharacterStateType::TurnOn) {
        // Comes after the setting is written, so a read of AutoBattle() during the call gets the
        // new value.
        curTurnOnCharacter->OnStartAutoBehaviour();
    }
}

void BattleModeView::ButtonSpeedx2() {
    UserInfoDatabase& settings = battle_links::Settings();
    settings.speedx2 = !settings.speedx2;
    battle_links::SaveSettings();
    RecordInput({.kind = "speed", .on = settings.speedx2});
    RefreshSpeedButton();
}

void BattleModeView::ShowUseSkillInfo(const BaseBehaviour& behaviour) {
    display->BehaviourUsed(behaviour);
}

void BattleModeView::ShowBattleScreen(bool shown) {
    if (rootView) rootView->SetActive(shown);
    if (rootUiView) rootUiView->SetActive(shown);
}

void BattleModeView::HideUseSkillInfo() {
    display->BehaviourBannerHidden();
}

// Covers the object fields set in the scene; a new one needs its own Apply here. The position
// loops go by reference so that the vector entries themselves are passed. Combatant lists, filled
// during a battle, are left out.
void BattleModeView::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(rootView);
    remap.Apply(rootUiView);
    remap.Apply(hudBackRoot);
    remap.Apply(hudForwardRoot);
    for (GameObject*& p : playerPositions)
        remap.Apply(p);
    for (GameObject*& p : enemyPositions)
        remap.Apply(p);
    remap.Apply(allyCenterTrans);
    remap.Apply(enemyCenterTrans);
    remap.Apply(centerTrans);
}

}  // namespace ravenmark
