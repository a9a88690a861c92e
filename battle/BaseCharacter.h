#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleDisplay.h"
#include "battle/BattleTypes.h"
#include "battle/BehaviourGauge.h"
#include "battle/DamageData.h"
#include "battle/EventList.h"
#include "battle/behaviours/SkillData.h"
#include "battle/effects/BaseEffectData.h"
#include "foundation/BaseStat.h"
#include "platform/GameObject.h"
#include "platform/UiElements.h"

namespace ravenmark {

class BattleModeView;

// One combatant on the battlefield, ally or enemy. The object is pooled per
// character and reused across battles.
class BaseCharacter : public ComponentOf<BaseCharacter> {
  public:
    enum class CharacterStateType : int32_t {
        InitCharacter = 0,
        TurnWait = 1,
        TurnInit = 2,
        TurnOn = 3,
        TurnPlay = 4
    };

    int idx = 1;
    CharacterStateType curStateType = CharacterStateType::InitCharacter;
    bool isAlly = true;
    bool isDie = false;
    int placeNum = 0;
    float behaviourOverPoint = 0.0f;
    float MAX_BEHAVIOUR_AMOUNT = 1.0f;
    bool haveToWait = false;
    std::vector<SkillData> skills;
    std::vector<std::shared_ptr<BaseEffectData>> effects;
    std::map<StatType, BaseStat> stats;
    Animation* animator = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    GameObject* hudPositionTrans = nullptr;
    Vector3 targetingPosition;
    BattleModeView* curBattleMode = nullptr;
    // After set-up one of these two records is set and the other is null, matching isAlly.
    const UserCharacterData* userCharacterData = nullptr;
    const EnemyCharacterData* enemyCharacterData = nullptr;
    const GameData* gameCharacterData = nullptr;
    Vector3 instanceScale = Vector3::One();
    Vector3 baseScale = Vector3::One();
    Vector3 basePosition;
    GameObject* effectTopTrans = nullptr;
    GameObject* effectCenterTrans = nullptr;
    GameObject* effectBottomTrans = nullptr;
    // These two flags outlast ClearCharacter: skills are copied and parts bound once per object,
    // not once per battle.
    bool initedSkills = false;
    bool initedComponents = false;
    int curAutoSkillNum = 1;

    EventList OnWaveStartListener;
    EventList OnTurnInitListener;
    EventList OnTurnEndListener;
    EventList OnImmortalityListener;
    EventList OnProtectListener;
    // Raised only by a hit that lands. Dodged or refused hits and effect damage don't raise it.
    EventList OnDamagedListener;
    EventList OnImmuneListener;
    EventList OnInvincibilityListener;
    // Raised with isDie already true and the effects still in place, before the fade begins.
    EventList OnDieEvent;

    // Counters this combatant has yet to suffer as an attacker, not the shields it carries itself.
    // They are taken from the front, in the order they arrived.
    std::deque<std::shared_ptr<BaseEffectData>> icicleDamageList;

    // Set-up and stat queries.
    void InitAllyCharacter(int slotNum, const UserCharacterData* userCharacter);
    void InitEnemyCharacter(int slotNum, const EnemyCharacterData* enemy, int characterIdx);
    float GetStatPoint(StatType statType) const;
    float GetElementalStatPoint(ElementType elementType) const;
    float BasePointOf(StatType statType) const;
    void SetBasePointOf(StatType statType, float value);
    int GetMaxShieldPoint() const;
    Vector3 GetEffectPosition(EffectInstancePositionType type) const;
    BaseCharacter* GetBaseCharacter(std::vector<BaseCharacter*>& baseCharacters,
                                    BaseBehaviour::AutoTargetingType autoTargetingType);
    void OnLevelUp();
    void RefreshHUDALL();
    void RefreshLevel();
    void RefreshHpBar();
    void RefreshMpBar();
    void RefreshBehaviourBar();
    void SetDisplayForwardPosition(bool forward);
    // The display shows or hides its targeting button (and a fallen body with it).
    void ShowTargetingButton(bool active);
    void ClearCharacter();
    int CurrentLevel() const;
    // The character record's element, role and grade.
    ElementType Element() const;
    BattlePositionType Position() const;
    GradeType Grade() const;
    // The enemy entry's power; Normal for allies.
    EnemyPowerType PowerType() const;

    // The wave and turn flow.
    void OnInitWave() {}
    void OnStartWave() { OnWaveStartListener.Invoke(); }
    void OnPlayingWave() { curStateType = CharacterStateType::TurnWait; }
    virtual void OnInitTurn();
    void WaitTurnInit();
    virtual void StartTurn();
    virtual void OnPlayBehaviour(BaseBehaviour* selectBehaviour,
                                 std::vector<BaseCharacter*> targetableCharacters,
                                 BaseCharacter* targetedCharacter);
    virtual void OnEndTurn();
    bool AllowBehaviour() const;
    void AddBP(float amount);
    // The gauge as its arithmetic sees it, and setting it (the bar follows).
    BehaviourGauge Gauge() const;
    void SetGauge(const BehaviourGauge& gauge);
    void AddTimeBP(float amount);
    void CheckOverBehaviourGauge();

    // Automatic play.
    void BehaviourAutoSelect();
    void OnStartAutoBehaviour();

    // Damage, recovery, death and resurrection.
    virtual void OnEffectDamage(const EffectAmountData& effectData, bool ignoreSound);
    void OnEffectDamage(float amount, StatType modifyStatType, StatModifyType statModifyType,
                        bool ignoreSound);
    virtual void OnRecovery(const EffectAmountData& effectData, bool ignoreSound);
    void OnRecovery(float amount, StatType modifyStatType, StatModifyType statModifyType,
                    bool ignoreUnrecovery, bool ignoreSound);
    virtual void OnDamaged(const DamageData& damageData);
    void AddHP(float amount, bool ignoreUnrecovery);
    void AddMP(float amount);
    void RemoveShield(float amount);
    virtual void CheckIsDied();
    void OnResurrection(float recoveryHP, float recoveryMP, float recoveryBP);
    // Where this combatant reports what happens to it: its battle's display,
    // or the one that shows nothing.
    BattleDisplay& Display() const;

    // Status effects.
    virtual void OnAddStatEffect(std::shared_ptr<BaseEffectData> effectData);
    virtual void OnRemoveStatEffect(BaseEffectData* statEffectData);
    // Returns a snapshot in the order of the effects list. It stays valid if effects are added or
    // removed while the caller walks it.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetEffectList() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& e : effects) {
            if (auto t = std::dynamic_pointer_cast<T>(e)) found.push_back(t);
        }
        return found;
    }
    // Matches classes derived from T as well and stops at the first match.
    template <typename T>
    bool IsEffected() const {
        for (const auto& e : effects) {
            if (dynamic_cast<const T*>(e.get())) return true;
        }
        return false;
    }
    int GetTargetEffectCount(EffectType effectType) const;
    void RefreshAllEffectIcons();
    // Deals the remaining turns of every effect of one kind at once, 0.1 s
    // apart, then ends them; the next turn start waits for it.
    template <typename T>
    void OnExplode() {
        // Turns the type into a predicate, so the work itself can stay in one function that is not
        // a template.
        OnExplodeMatching([](const BaseEffectData& e) { return dynamic_cast<const T*>(&e) != nullptr; });
    }
    void OnExplodeMatching(std::function<bool(const BaseEffectData&)> isKind);

    void RemapReferences(const ObjectRemap& remap) override;

    // Called once per character object made from a template (by the character
    // factory) to find the sprite, animator and anchors.
    void BindTemplateParts();

  private:
    void InitSkills();
    void InitStatPoint();
    void InitEnemyCustomStatPoint();
    void InitDisplayObject();
    void InitCurrentValues();
    Routine TurnInitRoutine();
    Routine IcicleShieldRoutine();
    Routine DeathRoutine();
    Routine PlayExplodeEvent(std::function<bool(const BaseEffectData&)> isKind);
    void OnIcicleShieldDamage(const std::vector<std::shared_ptr<BaseEffectData>>& icicleEffects);
    void IcicleShieldCheck(BaseCharacter* attacker);
    void LifeSteal(float amount);
    // The counter-damage and the explosion routines may overlap; haveToWait
    // holds while either runs, and each knows only its own part.
    bool icicleRoutineRunning_ = false;
    bool explodeRoutineRunning_ = false;
    void RefreshHaveToWait() { haveToWait = icicleRoutineRunning_ || explodeRoutineRunning_; }
};

}  // namespace ravenmark
