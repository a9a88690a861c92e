/*
 * Prices and pays for a skill in mp or hp, and gives a new skill its default attack steps.
 * GetUseCost is the one source of the amount: CanUseBehaviour compares it with the owner's current
 * points and UseCost takes it off. A percentage cost depends on the owner's stats at the moment of
 * the call, so the two agree only while those stats stay the same in between.
 */
#include "battle/behaviours/BaseSkill.h"

#include <cmath>

#include "battle/BaseCharacter.h"
#include "battle/behaviours/BaseBehaviourSequenceData.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseBehaviour, BaseSkill> registrar("BaseSkill");

int32_t Ceil(float value) {
    return static_cast<int32_t>(std::ceil(value));
}

// Builds the step through the same JSON reader as content, so fields left out of the JSON keep the
// step's own defaults.
std::shared_ptr<BaseBehaviourSequenceData> DefaultStep(const nlohmann::json& json) {
    std::shared_ptr<BaseBehaviourSequenceData> step;
    ContentProblems ignored;  // the two kinds are always linked in
    ReadJsonValue(json, step, "BaseSkill", ReadMode::Game, ignored, "default step");
    return step;
}
}  // namespace

BaseSkill::BaseSkill() {
    displayName = "일반스킬";
    description = "가장흔한스킬";
    targetableCount = 1;
    targetingCount = 1;
    useCost = 0;
    const nlohmann::json display = {{"$type", "DisplayEffectBehaviourSequenceData"},
                                    {"delayTime", 0.0},
                                    {"soundVolume", 0.6},
                                    {"bulletDuration", 0.4},
                                    {"autoInactiveTime", 0.6},
                                    {"playAttackAni", false},
                                    {"playBehaviourSound", false}};
    const nlohmann::json damage = {{"$type", "DamageBehaviourSequenceData"}, {"delayTime", 0.3}};
    for (const auto& json : {display, damage}) {
        // A step that could not be made is left out, so the list gets no null entry.
        if (auto step = DefaultStep(json)) behaviourSequenceDatas.push_back(step);
    }
}

// Fixed costs return before the owner is touched, so enemy scaling applies to percentage costs
// only, and those need an owner.
int32_t BaseSkill::GetUseCost() const {
    if (useCostType == UseCostType::item || useCostType == UseCostType::None) return 0;
    if (useCostModifyerType == StatModifyType::Fixed) return useCost;
    const bool mana = useCostType == UseCostType::mp;
    float p = 0.0f;
    // FixedRate takes its percentage of the maximum, Rate of what is left now, so a Rate cost
    // shrinks as the pool empties.
    if (useCostModifyerType == StatModifyType::FixedRate) {
        p = owner->GetStatPoint(mana ? StatType::maxMp : StatType::maxHp);
    } else if (useCostModifyerType == StatModifyType::Rate) {
        p = owner->BasePointOf(mana ? StatType::mp : StatType::hp);
    }
    // Rounded up here and again after the enemy scaling. From a cost of 26, a Boss pays 26 / 1.75
    // = 14.9, so 15 mp, or 26 * 0.25 = 6.5, so 7 hp. A Normal enemy pays more health than an ally
    // would: 26 / 0.85 = 30.6, so 31.
    const float c = static_cast<float>(Ceil(p * static_cast<float>(useCost) * 0.01f));
    if (owner->isAlly) return static_cast<int32_t>(c);
    // Stronger enemies pay less mana, and far less health, for the same skill.
    switch (owner->PowerType()) {
        case EnemyPowerType::Normal:
            return mana ? Ceil(c / 1.1f) : Ceil(c / 0.85f);
        case EnemyPowerType::MiddleBoss:
            return mana ? Ceil(c / 1.25f) : Ceil(c * 0.5f);
        case EnemyPowerType::Boss:
            return mana ? Ceil(c / 1.75f) : Ceil(c * 0.25f);
        default:
            return static_cast<int32_t>(c);
    }
}

ResultData BaseSkill::CanUseBehaviour() const {
    if (IsPassive()) {
        if (useCostType != UseCostType::None) return {false, "패시브 스킬은 사용할 수 없습니다."};
        return {true, ""};
    }
    switch (useCostType) {
        case UseCostType::hp:
            // Strictly more, unlike mana: paying 26 hp with 26 left would leave none, so it is
            // refused, while 26 mp may be spent down to 0.
            if (owner->BasePointOf(StatType::hp) > static_cast<float>(GetUseCost())) return {true, ""};
            return {false, "체력이 부족해서 사용할 수 없습니다."};
        case UseCostType::mp:
            if (owner->BasePointOf(StatType::mp) >= static_cast<float>(GetUseCost())) return {true, ""};
            return {false, "마나가 부족해서 사용할 수 없습니다."};
        case UseCostType::item:
            return {false, "사용할 수 없습니다."};
        case UseCostType::None:
            return {true, ""};
    }
    return {true, ""};
}

void BaseSkill::UseCost() {
    switch (useCostType) {
        case UseCostType::mp:
            // The cost is negated because AddMP and AddHP take a signed change.
            owner->AddMP(static_cast<float>(-GetUseCost()));
            break;
        case UseCostType::hp:
            owner->AddHP(static_cast<float>(-GetUseCost()), false);
            break;
        default:
            break;
    }
}

std::string BaseSkill::GetBehaviourCostText() const {
    if (IsPassive()) return "Passive";
    const std::string percent = useCostModifyerType != StatModifyType::Fixed ? "%" : "";
    switch (useCostType) {
        case UseCostType::hp:
            // Shows the figure from content, not the amount from GetUseCost: a Boss that pays 7 hp
            // for a 10 % skill still reads "HP 10%".
            return "HP " + std::to_string(useCost) + percent;
        case UseCostType::mp:
            return "MP " + std::to_string(useCost) + percent;
        default:
            return "Passive";
    }
}

}  // namespace ravenmark
