#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BaseCharacter.h"
#include "battle/BattleDisplay.h"
#include "battle/BattleRandom.h"
#include "battle/EffectLandings.h"
#include "battle/replay/BattleRecorder.h"
#include "foundation/Singletons.h"
#include "platform/UiElements.h"

namespace ravenmark {

class BaseBehaviour;
class TurnCommandPanel;

// The battle controller and the game's main loop during a battle: it places
// the deck, fights the stage's waves, gives turns by the behaviour gauges and
// ends with the result screen.
class BattleModeView : public ComponentOf<BattleModeView, SimpleStaticMono<BattleModeView>> {
  public:
    enum class BattleStateType : int32_t {
        BattleInit = 0,
        BattleStart = 1,
        BattleEnd = 2,
        WaveInit = 3,
        WaveStart = 4,
        WavePlaying = 5,
        WaveEnd = 6,
        Pause = 7,
    };
    enum class TurnStateType : int32_t {
        InitTurn = 0,
        WaitingTurnOn = 1,
        CharacterTurnOn = 2,
        CharacterPlayingTurn = 3
    };

    BattleModeType curBattleModeType = BattleModeType::Adventure;
    const StageData* curStageData = nullptr;
    std::vector<BaseCharacter*> playerList;
    std::vector<BaseCharacter*> enemyList;
    BaseCharacter* curTurnOnCharacter = nullptr;
    std::vector<BaseCharacter*> characterList;
    std::vector<BaseCharacter*> turnOnList;
    BattleStateType curBattleStateType = BattleStateType::BattleInit;
    TurnStateType curTurnStateType = TurnStateType::WaitingTurnOn;

    // Set in the scene.
    GameObject* rootView = nullptr;
    GameObject* rootUiView = nullptr;  // the battle screen's part on the interface canvas, shown with it
    // The command panel of manual turns, set by the panel itself; none in a
    // battle without a screen, whose manual turns take PlayerCommands.
    TurnCommandPanel* turnOnBehaviourView = nullptr;
    GameObject* hudBackRoot = nullptr;
    GameObject* hudForwardRoot = nullptr;
    std::vector<GameObject*> playerPositions;
    std::vector<GameObject*> enemyPositions;
    GameObject* allyCenterTrans = nullptr;
    GameObject* enemyCenterTrans = nullptr;
    GameObject* centerTrans = nullptr;
    int curWaveNum = 0;
    int curUsedTurn = 0;
    int usedTurnAll = 0;
    std::vector<std::shared_ptr<DropLootData>> storedLootList;
    int curUsedItem = 0;
    int testLevel = 30;
    int testAllys[6] = {};
    int testEnemys[6] = {};
    int turnPreference = 1;
    // Seeded by InitBattleStage: the rules' rolls and the presentation's own.
    // The tools and replays name the seed; otherwise the engine's source
    // (the system's on the desktop) chooses it.
    BattleRandom random;
    // How often each offered status effect took hold, from the first stage on.
    EffectLandings effectLandings;
    std::optional<uint64_t> seedForNextBattle;
    // Where the battle reports what happens; the one that shows nothing until a
    // screen sets its own. The display outlives the battles it is set for.
    BattleDisplay* display = &BattleDisplay::None();
    // The record of the battle being fought (see replay::BattleRecord).
    replay::BattleRecorder recorder;
    // The item behaviours played by commands that came without a panel (a
    // replay's), each bound to its stack; kept for the battle while their steps run.
    std::vector<std::shared_ptr<BaseBehaviour>> commandedItems;
    // Notes a player input in the record, at the current step.
    void RecordInput(replay::RecordedInput input);

    virtual void InitBattleStage(BattleModeType battleMode, const StageData* stageData);
    virtual void StartBattleStage();
    virtual void EndBattleStage();
    virtual void NextBattleStage();
    virtual void AddDropLootData();
    virtual void ClearBattleStage();
    virtual void InitBattleWave();
    virtual void StartBattleWave();
    virtual void PlayingBattleWave();
    virtual void EndBattleWave();
    virtual void ClearBattleWave() {}
    virtual void InitTurn();
    virtual void OnStartTurn() { curTurnStateType = TurnStateType::CharacterTurnOn; }
    virtual void PlayBehaviour() { curTurnStateType = TurnStateType::CharacterPlayingTurn; }
    virtual void OnEndTurn();

    Vector3 GetCharacterPosition(bool isAlly, int slotNum) const;
    int GetAllyAliveCharacterCount() const;
    int GetEnemyAliveCharacterCount() const;
    void AddUsedItem();
    void ButtonAutoOnOff();
    void ButtonSpeedx2();
    void InitCurUsedItem();
    void ResetCurUsedTurn();
    void AddUsedTurn();
    void EnableTurnOnBlurImage(bool enable);
    void CheckAllowBehaviourCharacter();
    void CheckNextBattleWave();
    void RefreshTurnText();
    void RefreshItemCountText();
    void RefreshAutoButton();
    void RefreshSpeedButton();
    // The counters, the battle buttons and the use-skill banner are the
    // display's: these report the controller's values to it.
    void ShowUseSkillInfo(const BaseBehaviour& behaviour);
    void HideUseSkillInfo();
    void ShowBattleScreen(bool shown);

    // Whether the allies play by themselves (the player's autoBattle setting).
    bool AutoBattle() const;

    // Told when a battle has ended and the result screen should open.
    std::vector<std::function<void(BattleModeView&)>> onBattleEnded;

    void Update(float deltaTime) override;
    // Headless leaps over the steps in which the gauges only fill.
    uint64_t IdleSteps(float deltaTime, uint64_t most) const override;
    void LeapOver(float deltaTime, uint64_t steps) override;
    void RemapReferences(const ObjectRemap& remap) override;

    // Routine bodies the controller starts on itself.
    Routine AllyShowRoutine();
    Routine WaveEntranceRoutine();
    Routine PassiveRoutine(std::vector<BaseCharacter*> list);
    Routine WaveEndRoutine();

  private:
    void OnAwake() override;
    bool FillingGauges() const;
    void FillGauges(float deltaTime);
    void GiveTurnToFirstReady();
};

// Turn priority: larger overflow, then faster, then the preferred side, then a
// higher grade, then allies, then the lower slot. True when a goes before b.
bool SortTurnPriority(const BaseCharacter& a, const BaseCharacter& b, int turnPreference);

// The randomness of the battle `c` fights in (the running battle's when `c`
// has none yet).
BattleRandom& BattleRandomOf(const BaseCharacter* c);
// The effect tally of the battle `c` fights in; null outside any battle.
EffectLandings* EffectLandingsOf(const BaseCharacter* c);

}  // namespace ravenmark
