// A status effect's life: initialisation by act-on type, its amount, its
// actions and their undoing, counting down and removal.
#include "battle/effects/BaseEffectData.h"

#include <cmath>

#include "battle/BaseCharacter.h"
#include "battle/BattleFormulas.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {

const KindRegistrar<BaseEffectData, BaseEffectData> registrar("BaseEffectData");

// Creates a missing stat with base 0, so a modifier can be put on a stat the combatant did not
// have yet.
BaseStat& StatOf(BaseCharacter& c, StatType type) {
    auto it = c.stats.find(type);
    if (it == c.stats.end()) it = c.stats.emplace(type, BaseStat(type, 0.0f)).first;
    return it->second;
}

// A change of a maximum keeps the current value's proportion: 60/100 with
// +50 % becomes 90/150, and 60/100 again when the change is undone.
void KeepProportion(BaseCharacter& c, StatType changed, float before) {
    StatType current;
    if (changed == StatType::maxHp) {
        current = StatType::hp;
    } else if (changed == StatType::maxMp) {
        current = StatType::mp;
    } else {
        return;
    }
    const float after = c.GetStatPoint(changed);
    // Works on the base point: with 40 of 200 and the maximum falling to 100, 40 * 100 / 200 gives
    // 20. An earlier maximum of 0 has no proportion, so the current value is left alone.
    if (before != 0.0f) c.SetBasePointOf(current, c.BasePointOf(current) * after / before);
    if (current == StatType::hp) {
        c.RefreshHpBar();
    } else {
        c.RefreshMpBar();
    }
}

}  // namespace

// The handler owns a share of the effect, so a listener left on an event would keep the effect
// alive; ClearEffectData takes them off. If no shared_ptr manages the effect, held is null and the
// handler relies on the bare pointer.
std::function<void()> BaseEffectData::Bind(void (*act)(BaseEffectData&)) {
    std::shared_ptr<BaseEffectData> held = weak_from_this().lock();
    BaseEffectData* self = this;
    return [held, self, act] { act(*self); };
}

// Falls back to ownerCharacter when there is no behaviour or it has no owner. The result can still
// be null, so callers check it.
BaseCharacter* BaseEffectData::OwnerOfBehaviour() const {
    return ownerBehaviour && ownerBehaviour->owner ? ownerBehaviour->owner : ownerCharacter;
}

float BaseEffectData::ResultEffectAmount() {
    if (isDirty) GetCalculateEffectAmount();
    return calculatedEffectAmount;
}

// Works in a fixed order: base amount, element scaling, then sign. The result is cached until
// isDirty is set again, so later changes to the owner's stats do not move an effect that is
// already running.
float BaseEffectData::GetCalculateEffectAmount() {
    if (!isDirty) return calculatedEffectAmount;
    // Cleared before the work, so an unsupported modifier type is logged once and later calls
    // return the earlier amount.
    isDirty = false;
    BaseCharacter* owner = OwnerOfBehaviour();

    float amount = effectAmount;
    if (useSelfStat) {
        float a = owner ? owner->GetStatPoint(useSelfStatType) : 0.0f;
        if (useSelfStatType == StatType::maxHp && owner && !owner->isAlly) {
            a *= battle_formulas::EnemyMaxHpScale(owner->PowerType());
        }
        // With FixedRate, effectAmount is a rate on the owner's stat. With Fixed the stat itself
        // is the amount and effectAmount is not used.
        if (useSelfStatModifyerType == StatModifyType::FixedRate) {
            amount = battle_formulas::Percent(a, effectAmount);
        } else if (useSelfStatModifyerType == StatModifyType::Fixed) {
            amount = a;
        } else {
            Engine::Current().log().Write("error use stat modifyer type");
            return calculatedEffectAmount;
        }
    }

    if (useElementPoint && owner && targetCharacter) {
        const ElementType element = owner->Element();
        const float po = owner->GetElementalStatPoint(element);
        const float pt = targetCharacter->GetElementalStatPoint(element);
        // A buff is strengthened by both sides' affinity, a debuff by the gap.
        const float x = effectType == EffectType::Buff ? po + pt : po - pt;
        // Affinities of 60 and 40 give a buff x = 100 and a factor of 2 - 100 / 200 = 1.5. The
        // factor nears 2 as x grows, which bounds the gain.
        if (x > 0.0f) amount *= 2.0f - 100.0f / (x + 100.0f);
        // For a debuff with 20 against 120, x = -100 and the factor is 100 / 200 = 0.5. It nears 0
        // but keeps its sign, and x = 0 leaves the amount unchanged.
        if (x < 0.0f) amount *= 100.0f / (100.0f - x);
    }
    // Content writes a debuff's strength as a positive number: 30 becomes -30. Damage and recovery
    // effects receive the signed amount too.
    if (effectType == EffectType::Debuff) amount = -amount;
    calculatedEffectAmount = amount;
    return calculatedEffectAmount;
}

std::string BaseEffectData::GetEffectText() {
    if (effectActOnType == EffectActOnType::Repeat) return displayName;
    switch (effectDetailType) {
        // " Up" keeps the designers' two spaces after the name.
        case EffectDetailType::StatModify:
            // An amount of 0 counts as up.
            return displayName + " " + (GetCalculateEffectAmount() >= 0.0f ? " Up" : "Down");
        case EffectDetailType::Independent:
            return displayName;
        default:
            return "";
    }
}

void BaseEffectData::InitEffectData(BaseCharacter* target, GameObject* targetIconObj) {
    // An immediate effect leaves the target's list below, which may drop the last other reference;
    // this one keeps the members valid up to the final line.
    std::shared_ptr<BaseEffectData> keep = weak_from_this().lock();
    // A deep copy carries the template's cached amount along, so it has to be worked out afresh
    // for this owner and target. The target is set next because the amount, the listeners and the
    // action all read it.
    isDirty = true;
    targetCharacter = target;
    targetEffectIconObj = targetIconObj;
    if (effectActOnType == EffectActOnType::Immediately) {
        // Whatever an immediate action did stays for the rest of the battle.
        EffectDetailAction();
        // Called directly and not through ClearEffectData, whose ClearEffectDetailAction would
        // take the change back.
        if (target) target->OnRemoveStatEffect(this);
    } else {
        // TurnAndCount starts both countdowns, and whichever reaches 0 first ends the effect. A
        // remove type matching neither test starts none, so the effect stays until something else
        // clears it.
        if (effectRemoveType == EffectRemoveType::TurnOnly ||
            effectRemoveType == EffectRemoveType::TurnAndCount) {
            AddEffectTurnDecreaseListener();
        }
        if (effectRemoveType == EffectRemoveType::TurnAndCount ||
            effectRemoveType == EffectRemoveType::CountOnly) {
            AddEffectCountDecreaseListener();
        }
        // A repeating effect does nothing on application and waits for its event; a maintained one
        // acts once, now.
        if (effectActOnType == EffectActOnType::Repeat) {
            AddEffectRepeatListener();
        } else {
            EffectDetailAction();
        }
    }
    // A repeating effect has not asked for its amount yet. Doing so here fixes it at the stats of
    // the moment of application, not of the first firing.
    GetCalculateEffectAmount();
}

void BaseEffectData::ClearEffectData() {
    if (isRemoved) return;
    // Taking off the listeners drops the shares their handlers hold, and the target then lets go
    // of its own, so this reference carries the effect through the method.
    std::shared_ptr<BaseEffectData> keep = weak_from_this().lock();
    // Set before the teardown, so a nested call from one of the steps below returns at once.
    isRemoved = true;
    RemoveEffectTurnDecreaseListener();
    RemoveEffectCountDecreaseListener();
    if (effectActOnType == EffectActOnType::Repeat) RemoveEffectRepeatListener();
    ClearEffectDetailAction();
    if (targetCharacter) targetCharacter->OnRemoveStatEffect(this);
}

// Also the handler of a repeating effect, so it can run many times. A repeating StatModify adds
// one more modifier at each firing, and they stack until the effect is cleared.
void BaseEffectData::EffectDetailAction() {
    switch (effectDetailType) {
        case EffectDetailType::StatModify:
            StatModifyEffect();
            break;
        case EffectDetailType::Independent:
            // A removed effect's late repetition must not set up anything that
            // nothing would take down again.
            if (!isRemoved) IndependentEffect();
            break;
        case EffectDetailType::Damage:
            DamageEffect();
            break;
        case EffectDetailType::Recovery:
            RecoveryEffect();
            break;
    }
}

// The damage and recovery branches do nothing in this class: hit points lost or regained stay so
// when the effect ends.
void BaseEffectData::ClearEffectDetailAction() {
    switch (effectDetailType) {
        case EffectDetailType::StatModify:
            ClearStatModifyEffect();
            break;
        case EffectDetailType::Independent:
            ClearIndependentEffect();
            break;
        case EffectDetailType::Damage:
            ClearDamageEffect();
            break;
        case EffectDetailType::Recovery:
            ClearRecoveryEffect();
            break;
    }
}

void BaseEffectData::StatModifyEffect() {
    // A modifier added after removal would stay on the stat for good.
    if (!targetCharacter || isRemoved) return;
    const float amount = GetCalculateEffectAmount();
    auto modifier = std::make_shared<BaseStatModifyer>(targetStatModifyerType, targetModifyStatType, amount);
    // Read before the modifier goes on, because KeepProportion needs the old maximum.
    const float before = targetCharacter->GetStatPoint(targetModifyStatType);
    StatOf(*targetCharacter, targetModifyStatType).AddModifyer(modifier);
    // Remembered so that clearing takes off exactly the modifiers this effect added.
    statModifyers.push_back(modifier);
    KeepProportion(*targetCharacter, targetModifyStatType, before);
}

void BaseEffectData::ClearStatModifyEffect() {
    if (!targetCharacter) return;
    for (const ModifierRef& modifier : statModifyers) {
        // Measured anew for each modifier, so the proportion carries through: a maximum stepping
        // from 150 to 125 to 100 takes 90 hit points to 75 and then 60.
        const float before = targetCharacter->GetStatPoint(modifier->statType);
        StatOf(*targetCharacter, modifier->statType).RemoveModifyer(modifier);
        KeepProportion(*targetCharacter, modifier->statType, before);
    }
    statModifyers.clear();
}

namespace {
// The owner is passed in because OwnerOfBehaviour is protected and out of reach for a free
// function.
EffectAmountData AmountData(BaseEffectData& e, BaseCharacter* owner) {
    EffectAmountData data;
    data.owner = owner;
    data.ownerBehaviour = e.ownerBehaviour;
    data.ownerEffectData = &e;
    data.target = e.targetCharacter;
    data.ignoreInvincibility = e.ignoreInvincibility;
    data.ignoreIgnoreEffectDamage = e.ignoreIgnoreEffectDamage;
    data.ignoreUnrecovery = e.ignoreUnrecovery;
    data.amount = e.GetCalculateEffectAmount();
    data.modifyStatType = e.targetModifyStatType;
    data.statModifyerType = e.targetStatModifyerType;
    return data;
}
}  // namespace

void BaseEffectData::DamageEffect() {
    if (targetCharacter)
        targetCharacter->OnEffectDamage(AmountData(*this, OwnerOfBehaviour()), ignoreEffectSubSound);
}

void BaseEffectData::RecoveryEffect() {
    if (targetCharacter)
        targetCharacter->OnRecovery(AmountData(*this, OwnerOfBehaviour()), ignoreEffectSubSound);
}

// With 3 turns, two calls leave 2 and then 1, and the third clears the effect. Overshoot is cut to
// 0: taking 2 from 1 ends it just the same.
void BaseEffectData::OnTurnDecreaseEvent(int count) {
    maintainTurn -= count;
    if (maintainTurn > 0) {
        RefreshEffectIcon();
        return;
    }
    maintainTurn = 0;
    ClearEffectData();
}

void BaseEffectData::OnCountDecreaseEvent(int count) {
    maintainCount -= count;
    if (maintainCount > 0) {
        RefreshEffectIcon();
        return;
    }
    maintainCount = 0;
    ClearEffectData();
}

// Changes the number without ending the effect: a value of 0 or less takes effect at the next turn
// decrease.
void BaseEffectData::OnSetMaintainTurn(int count) {
    maintainTurn = count;
    RefreshEffectIcon();
}

void BaseEffectData::OnAddMaintainTurn(int count) {
    maintainTurn += count;
    RefreshEffectIcon();
}

// The member-wise copy would share the original's modifiers, and clearing the copy would then
// strip them from the original's target. Derived kinds must override this, as EffectKind does, or
// the copy is cut down to the base class.
std::shared_ptr<BaseEffectData> BaseEffectData::DeepCopy() const {
    auto copy = std::make_shared<BaseEffectData>(*this);
    copy->statModifyers.clear();
    copy->isRemoved = false;
    return copy;
}

void BaseEffectData::ReadFields(FieldReader& r) {
    r.Read("displayName", displayName);
    r.Read("description", description);
    r.Read("showEffectIcon", showEffectIcon);
    r.Read("iconSprite", iconSprite);
    r.Read("effectType", effectType);
    r.Read("effectActOnType", effectActOnType);
    r.Read("effectRepeatTimingType", effectRepeatTimingType);
    r.Read("isCanBeRemovedBySkills", isCanBeRemovedBySkills);
    r.Read("effectRemoveType", effectRemoveType);
    r.Read("effectTurnDecreaseTimingType", effectTurnDecreaseTimingType);
    r.Read("maintainTurn", maintainTurn);
    r.Read("effectCountDecreaseTimingType", effectCountDecreaseTimingType);
    r.Read("maintainCount", maintainCount);
    r.Read("effectDetailType", effectDetailType);
    r.Read("ignoreIgnoreEffectDamage", ignoreIgnoreEffectDamage);
    r.Read("useElementPoint", useElementPoint);
    r.Read("useSelfStat", useSelfStat);
    r.Read("useSelfStatType", useSelfStatType);
    r.Read("useSelfStatModifyerType", useSelfStatModifyerType);
    r.Read("effectAmount", effectAmount);
    r.Read("targetModifyStatType", targetModifyStatType);
    r.Read("targetStatModifyerType", targetStatModifyerType);
    r.Read("ignoreProhibit", ignoreProhibit);
    r.Read("ignoreUnrecovery", ignoreUnrecovery);
    r.Read("ignoreInvincibility", ignoreInvincibility);
    r.Read("ignoreResist", ignoreResist);
    r.Read("ignoreImmune", ignoreImmune);
    r.Read("ignoreAccuracy", ignoreAccuracy);
    r.Read("ignoreEffectChance", ignoreEffectChance);
    r.Read("effectChance", effectChance);
    // Both this flag and the cached amount are overruled on application, when InitEffectData marks
    // the effect dirty.
    r.Read("isDirty", isDirty);
    r.Read("calculatedEffectAmount", calculatedEffectAmount);
    r.Read("effectMaintainObj", effectMaintainObj);
    r.Read("effectInstancePositionType", effectInstancePositionType);
    r.Read("effectObjOnBackLayer", effectObjOnBackLayer);
    r.Read("autoChangeEffectForward", autoChangeEffectForward);
    r.Read("ignoreEffectSound", ignoreEffectSound);
    r.Read("ignoreEffectAni", ignoreEffectAni);
    r.Read("ignoreDisplayText", ignoreDisplayText);
    r.Read("ignoreBuffFailedEffect", ignoreBuffFailedEffect);
    r.Read("showDebuffFailedEffect", showDebuffFailedEffect);
    r.Read("ignoreEffectSubSound", ignoreEffectSubSound);
}

}  // namespace ravenmark
