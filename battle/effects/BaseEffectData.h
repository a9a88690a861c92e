#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/EffectEnums.h"
#include "data/json/FieldReader.h"
#include "foundation/BaseStatModifyer.h"
#include "foundation/Enums.h"

namespace ravenmark {

class BaseCharacter;
class BaseBehaviour;
class GameObject;

// A buff or debuff on a combatant. Templates live in stat-effect steps; every
// application is a deep copy owned by the target's effect list until removed.
class BaseEffectData : public std::enable_shared_from_this<BaseEffectData> {
  public:
    BaseEffectData() = default;
    virtual ~BaseEffectData() = default;

    std::string displayName;
    std::string description;
    bool showEffectIcon = true;
    std::string iconSprite;
    EffectType effectType = EffectType::Buff;
    EffectActOnType effectActOnType = EffectActOnType::Maintain;
    EffectRepeatType effectRepeatTimingType = EffectRepeatType::TurnInit;
    bool isCanBeRemovedBySkills = true;
    EffectRemoveType effectRemoveType = EffectRemoveType::TurnOnly;
    EffectTurnDecreaseType effectTurnDecreaseTimingType = EffectTurnDecreaseType::TurnEnd;
    int32_t maintainTurn = 3;
    EffectCountDecreaseType effectCountDecreaseTimingType = EffectCountDecreaseType::Damaged;
    int32_t maintainCount = 3;
    EffectDetailType effectDetailType = EffectDetailType::StatModify;
    bool ignoreIgnoreEffectDamage = false;
    bool useElementPoint = true;
    bool useSelfStat = false;
    StatType useSelfStatType = StatType::attack;
    StatModifyType useSelfStatModifyerType = StatModifyType::FixedRate;
    float effectAmount = 100.0f;
    StatType targetModifyStatType = StatType::attack;
    StatModifyType targetStatModifyerType = StatModifyType::FixedRate;
    bool ignoreProhibit = false;
    bool ignoreUnrecovery = false;
    bool ignoreInvincibility = false;
    bool ignoreResist = false;
    bool ignoreImmune = false;
    bool ignoreAccuracy = false;
    bool ignoreEffectChance = false;
    float effectChance = 100.0f;
    bool isDirty = true;
    float calculatedEffectAmount = 0.0f;
    std::string effectMaintainObj;  // the visual's template name; empty: none
    EffectInstancePositionType effectInstancePositionType = EffectInstancePositionType::Center;
    bool effectObjOnBackLayer = false;
    bool autoChangeEffectForward = false;
    bool ignoreEffectSound = false;
    bool ignoreEffectAni = false;
    bool ignoreDisplayText = false;
    bool ignoreBuffFailedEffect = false;
    bool showDebuffFailedEffect = false;
    bool ignoreEffectSubSound = false;
    BaseCharacter* ownerCharacter = nullptr;
    BaseBehaviour* ownerBehaviour = nullptr;
    std::vector<ModifierRef> statModifyers;
    BaseCharacter* targetCharacter = nullptr;
    GameObject* targetEffectIconObj = nullptr;
    GameObject* instanceEffectObj = nullptr;
    // Run-time: the effect has left its combatant. A handler of a firing that
    // was under way still runs (a burn whose last turn ran out still burns
    // that turn), but nothing that would outlive the effect is done again.
    bool isRemoved = false;

    virtual std::string GetEffectText();
    virtual float GetCalculateEffectAmount();
    virtual void RefreshEffectIcon();
    virtual void InitEffectData(BaseCharacter* target, GameObject* targetIconObj);
    virtual void ClearEffectData();
    virtual void EffectDetailAction();
    virtual void ClearEffectDetailAction();
    virtual void StatModifyEffect();
    virtual void IndependentEffect() {}
    virtual void DamageEffect();
    virtual void RecoveryEffect();
    virtual void ClearStatModifyEffect();
    virtual void ClearIndependentEffect() {}
    virtual void ClearDamageEffect() {}
    virtual void ClearRecoveryEffect() {}
    virtual void OnCountDecreaseEvent() { OnCountDecreaseEvent(1); }
    virtual void OnCountDecreaseEvent(int count);
    virtual void OnTurnDecreaseEvent() { OnTurnDecreaseEvent(1); }
    virtual void OnTurnDecreaseEvent(int count);
    virtual void OnSetMaintainTurn(int count);
    virtual void OnAddMaintainTurn(int count);

    float ResultEffectAmount();
    void ShowDisplayEffect();
    void UnshowDisplayEffect();
    void SetDsiplayEffectForwardLayer(bool forward);
    void AddEffectTurnDecreaseListener();
    void RemoveEffectTurnDecreaseListener();
    void AddEffectCountDecreaseListener();
    void RemoveEffectCountDecreaseListener();
    void AddEffectRepeatListener();
    void RemoveEffectRepeatListener();

    // A field-by-field copy of the actual kind with an empty modifier list.
    virtual std::shared_ptr<BaseEffectData> DeepCopy() const;
    // Content names an effect's kind ("DamageBurnEffectData") in "$type".
    static constexpr const char* kRecordFamily = "BaseEffectData";
    virtual void ReadFields(FieldReader& reader);
    // The class name, as content names the kind ("DamageBurnEffectData").
    virtual const char* KindName() const { return "BaseEffectData"; }

  protected:
    // A handler for one of the holder's events. It holds the effect, so an
    // effect that ends itself during a firing finishes that firing.
    std::function<void()> Bind(void (*act)(BaseEffectData&));
    // The combatant whose stats the amount is read from: the behaviour's owner.
    BaseCharacter* OwnerOfBehaviour() const;
};

// Concrete kinds derive from this to get their copy and name for free.
template <typename Derived, typename Base = BaseEffectData>
class EffectKind : public Base {
  public:
    std::shared_ptr<BaseEffectData> DeepCopy() const override {
        auto copy = std::make_shared<Derived>(static_cast<const Derived&>(*this));
        copy->statModifyers.clear();
        copy->isRemoved = false;
        return copy;
    }
};

}  // namespace ravenmark
