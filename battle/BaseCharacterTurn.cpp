// A combatant's own turn: the turn-start reactions and regeneration, the
// choice (the player's panel or the automatic play), and the end of the turn.
#include <algorithm>
#include <cmath>

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "battle/TurnCommandPanel.h"
#include "battle/effects/DebuffProvocationEffectData.h"
#include "battle/effects/DebuffSelfHarmEffectData.h"
#include "battle/effects/DebuffSleepEffectData.h"
#include "battle/effects/DebuffStunEffectData.h"
#include "platform/Engine.h"

namespace ravenmark {

// Gauge() returns a copy, so the added amount counts only once SetGauge writes both the points and
// the overflow back.
void BaseCharacter::AddBP(float amount) {
    BehaviourGauge gauge = Gauge();
    gauge.Add(amount);
    SetGauge(gauge);
}

BehaviourGauge BaseCharacter::Gauge() const {
    return {BasePointOf(StatType::bp), behaviourOverPoint, MAX_BEHAVIOUR_AMOUNT};
}

void BaseCharacter::SetGauge(const BehaviourGauge& gauge) {
    behaviourOverPoint = gauge.overPoint;
    SetBasePointOf(StatType::bp, gauge.point);
    RefreshBehaviourBar();
}

// Speed sets how fast a combatant's turn comes round: with speed 120, an amount of 0.5 adds 60
// points.
void BaseCharacter::AddTimeBP(float amount) {
    AddBP(GetStatPoint(StatType::speed) * amount);
}

bool BaseCharacter::AllowBehaviour() const {
    return !isDie && BasePointOf(StatType::bp) >= MAX_BEHAVIOUR_AMOUNT;
}

// Call this once for each turn spent. An overflow of 15 makes the next gauge start at 15, but a
// second call would find the overflow already zero and wipe those 15 points.
void BaseCharacter::CheckOverBehaviourGauge() {
    // The turn is consumed; the overflow carries into the next gauge.
    SetBasePointOf(StatType::bp, behaviourOverPoint);
    behaviourOverPoint = 0.0f;
}

void BaseCharacter::OnInitTurn() {
    curStateType = CharacterStateType::TurnInit;
    StartCoroutine(TurnInitRoutine());
}

Routine BaseCharacter::TurnInitRoutine() {
    while (haveToWait)
        co_await NextFrame{};

    // Turn-start reactions run one at a time; each status effect's per-turn
    // action is followed by a short pause so its text and shake can be seen.
    for (const EventList::Handler& handler : OnTurnInitListener.Snapshot()) {
        handler.call();
        // The pause depends on the name the handler was registered under, so that name and this
        // string must stay the same.
        if (handler.method == "EffectDetailAction") co_await WaitForSeconds(0.1);
    }

    // Death is looked at only after every reaction has run. A combatant killed by them gets no
    // regeneration, and WaitTurnInit then ends its turn.
    if (isDie) {
        co_await WaitForSeconds(0.4);
        WaitTurnInit();
        co_return;
    }
    // Rounding up means a regeneration of 2.1 restores 3; the MP below follow the same rule.
    OnRecovery(std::ceil(GetStatPoint(StatType::hpRegen)), StatType::hp, StatModifyType::FixedRate, false,
               true);
    co_await WaitForSeconds(0.1);
    OnRecovery(std::ceil(GetStatPoint(StatType::mpRegen)), StatType::mp, StatModifyType::FixedRate, false,
               true);
    co_await WaitForSeconds(0.3);
    WaitTurnInit();
}

void BaseCharacter::WaitTurnInit() {
    if (isDie) {
        OnEndTurn();
        return;
    }
    // A stunned or sleeping combatant still pays for the turn. With its gauge left full,
    // AllowBehaviour would go on reporting it as ready.
    if (IsEffected<DebuffStunEffectData>() || IsEffected<DebuffSleepEffectData>()) {
        CheckOverBehaviourGauge();
        // The combatant is passed as a parameter because a coroutine keeps its parameters across
        // the wait, while a captured `this` would be lost with the temporary lambda.
        StartCoroutine([](BaseCharacter* self) -> Routine {
            co_await WaitForSeconds(0.4);
            self->OnEndTurn();
        }(this));
        return;
    }
    StartTurn();
}

void BaseCharacter::StartTurn() {
    BattleModeView* battle = curBattleMode;
    if (!battle || battle->curBattleStateType == BattleModeView::BattleStateType::BattleEnd) return;
    curStateType = CharacterStateType::TurnOn;
    const bool forced = IsEffected<DebuffProvocationEffectData>() || IsEffected<DebuffSelfHarmEffectData>();
    // A manual turn waits for the player's command, on the panel when there is one.
    const bool manual = isAlly && !battle->AutoBattle() && !forced;
    if (manual) {
        if (TurnCommandPanel* panel = battle->turnOnBehaviourView) {
            panel->OnInitView(this);
            panel->OnOpenView();
        }
        SetDisplayForwardPosition(true);
        battle->EnableTurnOnBlurImage(true);
    }
    // The controller hears of the start before any automatic choice, since BehaviourAutoSelect can
    // play a behaviour or even end the turn within the call.
    battle->OnStartTurn();
    if (!manual) {
        battle->EnableTurnOnBlurImage(false);
        BehaviourAutoSelect();
    }
}

void BaseCharacter::OnPlayBehaviour(BaseBehaviour* selectBehaviour,
                                    std::vector<BaseCharacter*> targetableCharacters,
                                    BaseCharacter* targetedCharacter) {
    curStateType = CharacterStateType::TurnPlay;
    // The gauge is emptied before the cost and the behaviour run, so BP they change count towards
    // the next turn instead of being overwritten.
    CheckOverBehaviourGauge();
    selectBehaviour->UseCost();
    selectBehaviour->OnPlayBehaviour(std::move(targetableCharacters), targetedCharacter);
    RefreshHUDALL();
    if (curBattleMode) curBattleMode->ShowUseSkillInfo(*selectBehaviour);
}

void BaseCharacter::OnEndTurn() {
    // The state is set before the controller is told, because the controller may begin another
    // turn inside its OnEndTurn and a later write would overwrite the new state.
    curStateType = CharacterStateType::TurnWait;
    SetDisplayForwardPosition(false);
    RefreshHUDALL();
    if (curBattleMode) {
        curBattleMode->HideUseSkillInfo();
        curBattleMode->OnEndTurn();
    }
    // The controller may already have begun the next turn; these reactions
    // still belong to the turn that just ended.
    OnTurnEndListener.Invoke();
}

// Skill 0 is the basic skill, and curAutoSkillNum remembers the place in the rotation between
// turns. Provocation or self-harm overrides the rotation and allows only the basic skill.
void BaseCharacter::BehaviourAutoSelect() {
    if (skills.empty()) {
        OnEndTurn();
        return;
    }
    BaseBehaviour* basic = skills[0].skillData.get();
    // One full pass of the rotation without an active skill falls back to the
    // basic skill, so a list of passives cannot search forever.
    for (size_t tries = 0; tries <= skills.size(); ++tries) {
        const auto provocations = GetEffectList<DebuffProvocationEffectData>();
        const auto selfHarms = GetEffectList<DebuffSelfHarmEffectData>();
        if (!provocations.empty() || !selfHarms.empty()) {
            // A forced combatant that cannot use its basic skill loses the turn, gauge included;
            // it never falls back to another skill.
            if (!basic->CanUseBehaviour().result) {
                CheckOverBehaviourGauge();
                OnEndTurn();
                return;
            }
            // New effects are appended to the list, so the first match decides: self-harm at index
            // 1 and a provocation at index 3 make the combatant target itself.
            bool provoked = !provocations.empty();
            if (provoked && !selfHarms.empty()) {
                // Only the kind applied first counts.
                for (const auto& e : effects) {
                    if (e == provocations.front()) break;
                    if (e == selfHarms.front()) {
                        provoked = false;
                        break;
                    }
                }
            }
            std::vector<BaseCharacter*> candidates;
            if (provoked) {
                for (const auto& p : provocations) {
                    // A taunter with several provocations on this combatant is listed once, so
                    // each taunter has the same chance of being picked.
                    if (std::find(candidates.begin(), candidates.end(), p->ownerCharacter) ==
                        candidates.end()) {
                        candidates.push_back(p->ownerCharacter);
                    }
                }
            } else {
                candidates.push_back(this);
            }
            // The upper bound must be exclusive: three candidates give the indexes 0 to 2.
            BaseCharacter* target =
                candidates[BattleRandomOf(this).rules().Range(0, static_cast<int>(candidates.size()))];
            OnPlayBehaviour(basic, candidates, target);
            return;
        }

        if (skills.size() == 1) curAutoSkillNum = 0;
        // Wrapping to 1 keeps the basic skill out of later rounds: with three skills the number
        // goes 1, 2, then 3 becomes 1 again. A lone skill is held at 0 by the line above.
        if (curAutoSkillNum >= static_cast<int>(skills.size())) curAutoSkillNum = 1;
        BaseBehaviour* behaviour = skills[curAutoSkillNum].skillData.get();
        if (!behaviour->IsPassive()) {
            std::vector<BaseCharacter*> targets = behaviour->FindSelectableTargets();
            if (behaviour->CanUseBehaviour().result && !targets.empty()) {
                // The rotation advances only when the skill is really played; the break below
                // leaves the number alone, so the same skill is tried first next turn.
                ++curAutoSkillNum;
                BaseCharacter* target = GetBaseCharacter(targets, behaviour->autoTargetingType);
                OnPlayBehaviour(behaviour, targets, target);
                return;
            }
            break;  // unusable now: the basic skill instead, and this one again next turn
        }
        ++curAutoSkillNum;
    }
    std::vector<BaseCharacter*> targets = basic->FindSelectableTargets();
    if (targets.empty()) {
        Engine::Current().log().Write("no target for the basic skill of " + gameObject()->name);
        CheckOverBehaviourGauge();
        OnEndTurn();
        return;
    }
    BaseCharacter* target = GetBaseCharacter(targets, basic->autoTargetingType);
    OnPlayBehaviour(basic, targets, target);
}

// Hands a waiting manual turn to automatic play by undoing what StartTurn set up for the player.
// It does not check curStateType, so call it only while this ally's turn is waiting for a command.
void BaseCharacter::OnStartAutoBehaviour() {
    if (!isAlly || !curBattleMode) return;
    if (curBattleMode->turnOnBehaviourView) curBattleMode->turnOnBehaviourView->CloseView();
    SetDisplayForwardPosition(false);
    curBattleMode->EnableTurnOnBlurImage(false);
    BehaviourAutoSelect();
}

}  // namespace ravenmark
