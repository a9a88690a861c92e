#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/behaviours/ResultData.h"
#include "battle/effects/EffectEnums.h"
#include "data/json/FieldReader.h"
#include "foundation/Enums.h"
#include "platform/Routine.h"

namespace ravenmark {

class BaseCharacter;
class BaseBehaviourSequenceData;

// One action a combatant can take: a skill of its own or an item. It decides
// who may be targeted, who is hit and in which order, what it costs and how
// often its timed steps run; the steps do the rest.
class BaseBehaviour : public std::enable_shared_from_this<BaseBehaviour> {
  public:
    enum class BehaviourType : int32_t { Active = 0, Passive = 1 };
    enum class TargetType : int32_t { Self = 0, Ally = 1, Enemy = 2 };
    enum class TargetableSortType : int32_t {
        All = 0,
        Ascending = 1,
        Descending = 2,
        SelectScending = 3,
        ScendingBySelf = 4
    };
    enum class TargetingType : int32_t { Single = 0, All = 1, DuplicateRandom = 2, NotDuplicateRandom = 3 };
    enum class AutoTargetingType : int32_t {
        Random = 0,
        LessHp = 1,
        LessMp = 2,
        LessBp = 3,
        HighAttack = 4,
        HighBuffCount = 5,
        HighDebuffCount = 6
    };
    enum class UseCostType : int32_t { mp = 0, hp = 1, item = 2, None = 3 };
    enum class SubBehaviourTargetedtype : int32_t { Inherit = 0, Self = 1, UseSubTargets = 2 };

    virtual ~BaseBehaviour() = default;

    std::string displayName;
    std::string description;
    std::string iconSprite;
    // The stem of its name and description rows in the localization table ("Skill_Fire_Strike"),
    // given by whoever loads it; not a field of the content.
    std::string textKey;
    BehaviourType actionType = BehaviourType::Active;
    bool isRepeatPassive = false;
    EffectRepeatType repeatTimingType = EffectRepeatType::TurnInit;
    bool isUsedPassive = false;
    bool targetIsDying = false;
    TargetType targetType = TargetType::Enemy;
    ElementType targetElementType = ElementType::ALL;
    BattlePositionType targetBattlePositionType = BattlePositionType::All;
    TargetableSortType targetableSortType = TargetableSortType::All;
    int32_t targetableCount = 3;
    TargetingType targetingType = TargetingType::Single;
    int32_t targetingCount = 3;
    AutoTargetingType autoTargetingType = AutoTargetingType::Random;
    bool shakeTargetingList = false;
    int32_t loopCount = 1;
    float loopDelayTime = 0.1f;
    bool ignoreLoopDelayTime = false;
    // Seconds between two entries of the hit list while a step walks it; a step with
    // ignoreSequenceDelay does without the wait.
    float sequenceDelayTime = 0.0f;
    UseCostType useCostType = UseCostType::mp;
    // A plain amount under Fixed, a percentage otherwise. BaseSkill turns 10 with FixedRate and a
    // maxMp of 255 into 25.5, rounded up to 26. BaseItem does not read it.
    int32_t useCost = 10;
    StatModifyType useCostModifyerType = StatModifyType::Fixed;
    // Each step holds a plain pointer back to its behaviour, so a step object cannot serve two
    // behaviours at once.
    std::vector<std::shared_ptr<BaseBehaviourSequenceData>> behaviourSequenceDatas;
    bool useSubBehaviour = false;
    SubBehaviourTargetedtype subBehaviourTargetedtype = SubBehaviourTargetedtype::Inherit;
    std::shared_ptr<BaseBehaviour> subBehaviour;
    // Not a shared_ptr: the parent holds the sub-behaviour through one, and an owning pointer back
    // would keep both alive for ever.
    BaseBehaviour* parentBehaviour = nullptr;
    std::vector<BaseCharacter*> targetableCharacters;
    BaseCharacter* targetedCharacter = nullptr;
    // The hit list that steps walk by index. A combatant listed twice is acted on twice.
    std::vector<BaseCharacter*> targetingCharacters;
    // BaseItem copes with null here by asking the global battle view, while BaseSkill reads the
    // owner's points without a check.
    BaseCharacter* owner = nullptr;

    bool IsPassive() const { return actionType == BehaviourType::Passive; }

    virtual void OnRepeatPassiveAction();
    virtual void OnPlayBehaviour(std::vector<BaseCharacter*> targetables, BaseCharacter* targeted);
    virtual std::string GetBehaviourCostText() const = 0;
    virtual std::vector<BaseCharacter*> FindSelectableTargets() const;
    virtual ResultData CanUseBehaviour() const = 0;
    // Call CanUseBehaviour first: neither skills nor items check again here that the cost can be
    // met.
    virtual void UseCost() = 0;
    virtual void SetOwner(BaseCharacter* character);

    void ClearSkillData();
    void AddPassiveRepeatListener();
    void RemovePassiveRepeatListener();

    // A private copy: steps, their effect templates and the sub-behaviour are copied too.
    virtual std::shared_ptr<BaseBehaviour> DeepCopy() const = 0;
    // Content names a behaviour's kind ("BaseSkill", "BaseItem") in "$type".
    static constexpr const char* kRecordFamily = "BaseBehaviour";
    virtual void ReadFields(FieldReader& reader);
    virtual const char* KindName() const = 0;

    // The time the routine of one use takes before its wait for the end of the loops.
    float EndTime() const;

  protected:
    BaseBehaviour() = default;
    // Written by hand because a member-wise copy would share the step and sub-behaviour pointers
    // with the source. DeepCopy of the skill and item kinds comes through here.
    BaseBehaviour(const BaseBehaviour& other);
    BaseBehaviour& operator=(const BaseBehaviour&) = delete;

  private:
    Routine PlayBehaviour();
    Routine LoopSequence(float endTime);
};

// These lists repeat the enumerators by hand, so a change to an enum above has to be made here
// too.
RAVENMARK_ENUM_NAMES(BaseBehaviour::BehaviourType, Active, Passive);
RAVENMARK_ENUM_NAMES(BaseBehaviour::TargetType, Self, Ally, Enemy);
RAVENMARK_ENUM_NAMES(BaseBehaviour::TargetableSortType, All, Ascending, Descending, SelectScending,
                     ScendingBySelf);
RAVENMARK_ENUM_NAMES(BaseBehaviour::TargetingType, Single, All, DuplicateRandom, NotDuplicateRandom);
RAVENMARK_ENUM_NAMES(BaseBehaviour::AutoTargetingType, Random, LessHp, LessMp, LessBp, HighAttack,
                     HighBuffCount, HighDebuffCount);
RAVENMARK_ENUM_NAMES(BaseBehaviour::UseCostType, mp, hp, item, None);
RAVENMARK_ENUM_NAMES(BaseBehaviour::SubBehaviourTargetedtype, Inherit, Self, UseSubTargets);

}  // namespace ravenmark
