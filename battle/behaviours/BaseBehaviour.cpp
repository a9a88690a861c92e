/*
 * Runs a combatant's action from target choice to the end of the turn. FindSelectableTargets lists
 * the candidates; OnPlayBehaviour turns them and the chosen target into the hit list
 * targetingCharacters, then starts PlayBehaviour on the owner, which runs LoopSequence once per
 * loop to play the steps as their delays come due. SetOwner has to run first, since it ties the
 * steps and the sub-behaviour to this object. A repeating passive takes a detour: its first play
 * only registers a listener, and the owner's event later re-enters OnPlayBehaviour through
 * OnRepeatPassiveAction.
 */
#include "battle/behaviours/BaseBehaviour.h"

#include <algorithm>

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "battle/behaviours/BaseBehaviourSequenceData.h"
#include "battle/effects/DebuffProvocationEffectData.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {

// The sort is stable, so combatants with equal slot numbers keep the order they came in.
void SortBySlot(std::vector<BaseCharacter*>& list, bool ascending) {
    std::stable_sort(list.begin(), list.end(), [ascending](const BaseCharacter* a, const BaseCharacter* b) {
        return ascending ? a->placeNum < b->placeNum : a->placeNum > b->placeNum;
    });
}

// A negative count empties the list; without the clamp it would turn into a huge unsigned size in
// resize.
void Trim(std::vector<BaseCharacter*>& list, int count) {
    if (static_cast<int>(list.size()) > count) list.resize(std::max(count, 0));
}

// The owner's event on which a repeating passive acts; null for the timings
// that have no event (the passive is then marked used and never acts).
EventList* RepeatEvent(BaseCharacter& owner, EffectRepeatType timing) {
    switch (timing) {
        case EffectRepeatType::WaveStart:
            return &owner.OnWaveStartListener;
        case EffectRepeatType::TurnInit:
            return &owner.OnTurnInitListener;
        case EffectRepeatType::TurnEnd:
            return &owner.OnTurnEndListener;
        case EffectRepeatType::Damaged:
            return &owner.OnDamagedListener;
        case EffectRepeatType::Protect:
            return &owner.OnProtectListener;
        case EffectRepeatType::Immune:
            return &owner.OnImmuneListener;
        case EffectRepeatType::Die:
            return &owner.OnDieEvent;
        default:
            return nullptr;
    }
}

// Together with the behaviour's address this is the key of the listener, so adding and removing
// must use the same text.
constexpr const char* kRepeatMethod = "OnRepeatPassiveAction";

// Never returns less than `from`, which lets EndTime chain the calls: its own steps first, then
// the sub-behaviour's on top of that result.
float LargestDelay(const std::vector<std::shared_ptr<BaseBehaviourSequenceData>>& steps, float from) {
    float largest = from;
    for (const auto& step : steps)
        largest = std::max(largest, step->delayTime);
    return largest;
}

}  // namespace

// Every copied field is listed by hand, so a new field must be added here or copies fall back to
// its default. The target lists and parentBehaviour are left out on purpose of a fresh start: call
// SetOwner on the copy, or its sub-behaviour has no parent and would end the turn itself.
// isUsedPassive does carry over, so the copy of a used passive counts as used.
BaseBehaviour::BaseBehaviour(const BaseBehaviour& other)
    : std::enable_shared_from_this<BaseBehaviour>(),
      displayName(other.displayName),
      description(other.description),
      iconSprite(other.iconSprite),
      textKey(other.textKey),
      actionType(other.actionType),
      isRepeatPassive(other.isRepeatPassive),
      repeatTimingType(other.repeatTimingType),
      isUsedPassive(other.isUsedPassive),
      targetIsDying(other.targetIsDying),
      targetType(other.targetType),
      targetElementType(other.targetElementType),
      targetBattlePositionType(other.targetBattlePositionType),
      targetableSortType(other.targetableSortType),
      targetableCount(other.targetableCount),
      targetingType(other.targetingType),
      targetingCount(other.targetingCount),
      autoTargetingType(other.autoTargetingType),
      shakeTargetingList(other.shakeTargetingList),
      loopCount(other.loopCount),
      loopDelayTime(other.loopDelayTime),
      ignoreLoopDelayTime(other.ignoreLoopDelayTime),
      sequenceDelayTime(other.sequenceDelayTime),
      useCostType(other.useCostType),
      useCost(other.useCost),
      useCostModifyerType(other.useCostModifyerType),
      useSubBehaviour(other.useSubBehaviour),
      subBehaviourTargetedtype(other.subBehaviourTargetedtype),
      subBehaviour(other.subBehaviour ? other.subBehaviour->DeepCopy() : nullptr),
      owner(other.owner) {
    for (const auto& step : other.behaviourSequenceDatas)
        behaviourSequenceDatas.push_back(step->DeepCopy());
}

void BaseBehaviour::ReadFields(FieldReader& r) {
    r.Read("displayName", displayName);
    r.Read("description", description);
    r.Read("iconSprite", iconSprite);
    r.Read("actionType", actionType);
    r.Read("isRepeatPassive", isRepeatPassive);
    r.Read("repeatTimingType", repeatTimingType);
    r.Read("isUsedPassive", isUsedPassive);
    r.Read("targetIsDying", targetIsDying);
    r.Read("targetType", targetType);
    r.Read("targetElementType", targetElementType);
    r.Read("targetBattlePositionType", targetBattlePositionType);
    r.Read("targetableSortType", targetableSortType);
    r.Read("targetableCount", targetableCount);
    r.Read("targetingType", targetingType);
    r.Read("targetingCount", targetingCount);
    r.Read("autoTargetingType", autoTargetingType);
    r.Read("shakeTargetingList", shakeTargetingList);
    r.Read("loopCount", loopCount);
    r.Read("loopDelayTime", loopDelayTime);
    r.Read("ignoreLoopDelayTime", ignoreLoopDelayTime);
    r.Read("sequenceDelayTime", sequenceDelayTime);
    r.Read("useCostType", useCostType);
    r.Read("useCost", useCost);
    r.Read("useCostModifyerType", useCostModifyerType);
    r.Read("behaviourSequenceDatas", behaviourSequenceDatas);
    r.Read("useSubBehaviour", useSubBehaviour);
    r.Read("subBehaviourTargetedtype", subBehaviourTargetedtype);
    r.Read("subBehaviour", subBehaviour, DefaultKind("BaseSkill"));
}

// The sub-behaviour is reached only while useSubBehaviour is on, so switching it on later calls
// for another SetOwner. Its own call passes the owner down to its steps and to any deeper
// sub-behaviour.
void BaseBehaviour::SetOwner(BaseCharacter* character) {
    owner = character;
    if (useSubBehaviour && subBehaviour) {
        subBehaviour->SetOwner(character);
        subBehaviour->parentBehaviour = this;
    }
    for (const auto& step : behaviourSequenceDatas)
        step->SetBehaviour(this);
}

// Gives an empty list without an owner or a battle. targetIsDying must equal the candidate's
// isDie, so a behaviour aims either at the living or at the dead, never both; Self ignores it.
std::vector<BaseCharacter*> BaseBehaviour::FindSelectableTargets() const {
    std::vector<BaseCharacter*> list;
    if (!owner || !owner->curBattleMode) return list;
    for (BaseCharacter* c : owner->curBattleMode->characterList) {
        switch (targetType) {
            case TargetType::Self:
                if (c == owner) list.push_back(c);
                break;
            case TargetType::Ally:
                if (c->isAlly == owner->isAlly && c->isDie == targetIsDying) list.push_back(c);
                break;
            case TargetType::Enemy:
                if (c->isAlly != owner->isAlly && c->isDie == targetIsDying) list.push_back(c);
                break;
        }
    }
    // Trimming comes before the element and role filters, so a filtered list
    // can end shorter than targetableCount.
    switch (targetableSortType) {
        case TargetableSortType::Ascending:
            SortBySlot(list, true), Trim(list, targetableCount);
            break;
        case TargetableSortType::Descending:
            SortBySlot(list, false), Trim(list, targetableCount);
            break;
        // Counts from the owner's end of the row. With slots 0 to 4 and a count of 2, an owner in
        // slot 1 gets slots 0 and 1, and an owner in slot 4 gets slots 4 and 3.
        case TargetableSortType::ScendingBySelf:
            SortBySlot(list, owner->placeNum <= 2);
            Trim(list, targetableCount);
            break;
        // SelectScending also passes through untrimmed, because its direction depends on the
        // chosen target; OnPlayBehaviour sorts and trims it.
        default:
            break;
    }
    if (targetElementType != ElementType::ALL) {
        std::erase_if(list, [this](const BaseCharacter* c) { return c->Element() != targetElementType; });
    }
    if (targetBattlePositionType != BattlePositionType::All) {
        std::erase_if(list,
                      [this](const BaseCharacter* c) { return c->Position() != targetBattlePositionType; });
    }
    return list;
}

// A one-time passive plays once and is then ignored until ClearSkillData. A repeating one uses its
// first call only to register, and since isUsedPassive stays set, each later call goes on to play.
void BaseBehaviour::OnPlayBehaviour(std::vector<BaseCharacter*> targetables, BaseCharacter* targeted) {
    if (IsPassive()) {
        if (!isRepeatPassive) {
            if (isUsedPassive) return;
            isUsedPassive = true;
        } else if (!isUsedPassive) {
            isUsedPassive = true;
            AddPassiveRepeatListener();
            return;
        }
    }
    if (!owner || !targeted) return;  // nothing left to aim at: the action is skipped

    targetableCharacters = std::move(targetables);
    targetedCharacter = targeted;
    targetingCharacters.clear();

    // The chosen target's slot sets the direction: with slots 0 to 4 and a count of 3, a target in
    // slot 1 gives 0, 1, 2 and a target in slot 4 gives 4, 3, 2.
    if (targetableSortType == TargetableSortType::SelectScending) {
        SortBySlot(targetableCharacters, targeted->placeNum < 3);
        Trim(targetableCharacters, targetableCount);
    }

    switch (targetingType) {
        case TargetingType::Single:
            targetingCharacters.push_back(targeted);
            break;
        case TargetingType::All:
            targetingCharacters = targetableCharacters;
            break;
        // The chosen target always comes first and the other hits are drawn with repeats: a
        // targetingCount of 3 over A and B with A chosen may give A, B, B. With no candidates to
        // draw from, the loop is skipped and one hit remains.
        case TargetingType::DuplicateRandom:
            targetingCharacters.push_back(targeted);
            while (!targetableCharacters.empty() &&
                   static_cast<int>(targetingCharacters.size()) < targetingCount) {
                const int i =
                    BattleRandomOf(owner).rules().Range(0, static_cast<int>(targetableCharacters.size()));
                targetingCharacters.push_back(targetableCharacters[i]);
            }
            break;
        case TargetingType::NotDuplicateRandom:
            // Redrawing until a new face turns up can only finish when there are more candidates
            // than hits, hence this test. Three hits out of five give the chosen target and two
            // others; three out of three take the whole list in its own order.
            if (targetingCount < static_cast<int>(targetableCharacters.size())) {
                targetingCharacters.push_back(targeted);
                while (static_cast<int>(targetingCharacters.size()) < targetingCount) {
                    BaseCharacter* pick = targetableCharacters[BattleRandomOf(owner).rules().Range(
                        0, static_cast<int>(targetableCharacters.size()))];
                    if (std::find(targetingCharacters.begin(), targetingCharacters.end(), pick) ==
                        targetingCharacters.end()) {
                        targetingCharacters.push_back(pick);
                    }
                }
            } else {
                targetingCharacters = targetableCharacters;
            }
            break;
    }

    // The hit list must be complete by now, because PlayBehaviour works out its end time from the
    // list's size. Nothing here waits for the routine, so a sub-behaviour runs alongside it.
    owner->StartCoroutine(PlayBehaviour());

    if (useSubBehaviour && subBehaviour) {
        switch (subBehaviourTargetedtype) {
            case SubBehaviourTargetedtype::Inherit:
                // Passes on the candidates as sorted and trimmed above; the sub-behaviour still
                // builds its own hit list from them by its own targetingType.
                subBehaviour->OnPlayBehaviour(targetableCharacters, targeted);
                break;
            case SubBehaviourTargetedtype::Self:
                subBehaviour->OnPlayBehaviour(subBehaviour->FindSelectableTargets(), owner);
                break;
            case SubBehaviourTargetedtype::UseSubTargets: {
                std::vector<BaseCharacter*> list = subBehaviour->FindSelectableTargets();
                // With no candidates the sub-behaviour is left out, while the main one plays on.
                if (!list.empty()) {
                    BaseCharacter* pick =
                        list[BattleRandomOf(owner).rules().Range(0, static_cast<int>(list.size()))];
                    subBehaviour->OnPlayBehaviour(list, pick);
                }
                break;
            }
        }
    }
}

float BaseBehaviour::EndTime() const {
    float end = LargestDelay(behaviourSequenceDatas, 0.0f);
    if (useSubBehaviour && subBehaviour) end = LargestDelay(subBehaviour->behaviourSequenceDatas, end);
    if (sequenceDelayTime != 0.0f) end += sequenceDelayTime * static_cast<float>(targetingCharacters.size());
    if (loopCount == 1) return end + 0.7f;
    const float loops = loopDelayTime * static_cast<float>(loopCount - 1);
    // For that 1.6 and three loops 0.1 apart, `loops` is 0.2: the result is 1.8, or 1.4 with
    // ignoreLoopDelayTime.
    return ignoreLoopDelayTime ? end + 0.7f - loops : end + 0.7f + loops;
}

Routine BaseBehaviour::PlayBehaviour() {
    // The behaviour outlives nothing it needs: it is kept alive by this frame.
    std::shared_ptr<BaseBehaviour> self = shared_from_this();
    BaseCharacter* user = owner;
    const bool bringForward =
        user->isAlly && !user->IsEffected<DebuffProvocationEffectData>() && !IsPassive();
    if (bringForward) {
        for (BaseCharacter* c : targetingCharacters)
            c->SetDisplayForwardPosition(true);
    }
    const float endTime = EndTime();
    // Reset once per use and not once per loop, so a step with ignoreLoop stays marked as played
    // through the later loops.
    for (const auto& step : behaviourSequenceDatas)
        step->InitSequence();

    if (loopCount == 1) {
        co_await user->StartCoroutine(LoopSequence(endTime));
    } else {
        // Loops overlap: each starts loopDelayTime after the one before without waiting for it to
        // finish. All get the same endTime, so waiting for the last one started covers the earlier
        // ones.
        RoutineHandle last;
        for (int i = 0; i < loopCount; ++i) {
            last = user->StartCoroutine(LoopSequence(endTime));
            if (loopDelayTime > 0.0f) co_await WaitForSeconds(loopDelayTime);
        }
        co_await last;
    }

    if (!IsPassive()) {
        for (BaseCharacter* c : targetingCharacters)
            c->SetDisplayForwardPosition(false);
    }
    co_await NextFrame{};
    // Sub-behaviours and passives must not end the turn: the parent does it for its sub-behaviour,
    // and a passive acts outside its owner's choice of action.
    if (!parentBehaviour && !IsPassive()) user->OnEndTurn();
}

Routine BaseBehaviour::LoopSequence(float endTime) {
    std::shared_ptr<BaseBehaviour> self = shared_from_this();
    if (shakeTargetingList) {
        // Swaps entries in the shared hit list, so its size and members stay the same and only the
        // order changes. Steps of an earlier loop that are still walking the list see the new
        // order.
        for (size_t i = 0; i < targetingCharacters.size(); ++i) {
            const int j =
                BattleRandomOf(owner).rules().Range(0, static_cast<int>(targetingCharacters.size()));
            std::swap(targetingCharacters[i], targetingCharacters[j]);
        }
    }
    // Each loop crosses off steps in its own copy of the list, but the step objects are shared
    // between loops.
    std::vector<std::shared_ptr<BaseBehaviourSequenceData>> pending = behaviourSequenceDatas;
    float t = 0.0f;
    while (t < endTime) {
        std::vector<std::shared_ptr<BaseBehaviourSequenceData>> due;
        // Due steps are moved out before any of them plays, and those due together play in list
        // order. With delays 0 and 0.3 the first plays at once, the clock runs to 0.3 for the
        // second, then on to endTime.
        std::erase_if(pending, [&](const auto& step) {
            if (step->delayTime > t) return false;
            due.push_back(step);
            return true;
        });
        for (const auto& step : due)
            step->PlaySequence();
        // The clock runs frame by frame up to the next step's delay or the end;
        // the frames in between play nothing.
        float next = endTime;
        for (const auto& step : pending)
            next = std::min(next, step->delayTime);
        co_await WaitForFrameTimer(t, next);
    }
}

void BaseBehaviour::AddPassiveRepeatListener() {
    if (!owner) return;
    if (EventList* event = RepeatEvent(*owner, repeatTimingType)) {
        // The event holds only a weak reference, so a registered passive can still be destroyed,
        // and its listener then does nothing.
        std::weak_ptr<BaseBehaviour> weak = weak_from_this();
        event->Add(this, kRepeatMethod, [weak] {
            if (auto self = weak.lock()) self->OnRepeatPassiveAction();
        });
    }
}

// Finds the event again from owner and repeatTimingType, so both must be the same as when the
// listener was added, or it stays on the old event.
void BaseBehaviour::RemovePassiveRepeatListener() {
    if (!owner) return;
    if (EventList* event = RepeatEvent(*owner, repeatTimingType)) event->Remove(this, kRepeatMethod);
}

// Lets the passive start over: a one-time passive can play again, and a repeating one registers
// anew on its next play. The sub-behaviour is not touched.
void BaseBehaviour::ClearSkillData() {
    RemovePassiveRepeatListener();
    isUsedPassive = false;
}

// A Self passive aims at its owner directly; the others take a random candidate, and with none the
// event passes without an action.
void BaseBehaviour::OnRepeatPassiveAction() {
    std::vector<BaseCharacter*> list = FindSelectableTargets();
    BaseCharacter* target = nullptr;
    if (targetType == TargetType::Self) {
        target = owner;
    } else if (!list.empty()) {
        target = list[BattleRandomOf(owner).rules().Range(0, static_cast<int>(list.size()))];
    }
    if (target) OnPlayBehaviour(std::move(list), target);
}

}  // namespace ravenmark
