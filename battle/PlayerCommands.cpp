#include "battle/PlayerCommands.h"

#include <algorithm>

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "battle/behaviours/BaseItem.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark::player_commands {

BaseCharacter* WaitingAlly(const BattleModeView& battle) {
    BaseCharacter* c = battle.curTurnOnCharacter;
    // A manual turn stays in TurnOn until a command plays it (TurnPlay) or ends it.
    if (!c || !c->isAlly || battle.AutoBattle()) return nullptr;
    if (c->curStateType != BaseCharacter::CharacterStateType::TurnOn) return nullptr;
    return c;
}

BaseBehaviour* HeldItem(BattleModeView& battle, int idx, BaseCharacter& ally) {
    UserInventoryDatabase::UserItemData* held = UserInventoryDatabase::Inst().FindItemData(idx);
    if (!held || held->count <= 0) return nullptr;
    const ItemData* item = ItemDatabaseResoucesLoad::Inst().FindItemData(idx);
    if (!item || !item->itemData) return nullptr;
    // As the item screen pairs a stack with its definition: a copy of the
    // behaviour that counts and spends that stack.
    std::shared_ptr<BaseBehaviour> copy = item->itemData->DeepCopy();
    if (auto* asItem = dynamic_cast<BaseItem*>(copy.get())) asItem->itemCombineData.userData = held;
    copy->SetOwner(&ally);
    battle.commandedItems.push_back(copy);
    return copy.get();
}

Refusal Play(BattleModeView& battle, BaseCharacter& ally, BaseBehaviour& behaviour,
             const std::vector<BaseCharacter*>& targetable, BaseCharacter& target) {
    if (WaitingAlly(battle) != &ally) return Refusal::NotWaiting;
    if (std::find(targetable.begin(), targetable.end(), &target) == targetable.end())
        return Refusal::NotTargetable;
    if (!behaviour.CanUseBehaviour().result) return Refusal::CannotUse;
    battle.RecordInput(InputOf(ally, behaviour, target));
    battle.PlayBehaviour();
    if (behaviour.useCostType == BaseBehaviour::UseCostType::item) battle.AddUsedItem();
    ally.OnPlayBehaviour(&behaviour, targetable, &target);
    return Refusal::None;
}

bool EndTurn(BattleModeView& battle, BaseCharacter& ally) {
    if (WaitingAlly(battle) != &ally) return false;
    battle.RecordInput({.kind = "endTurn"});
    // The turn is spent: with a full gauge left in place the same ally would
    // be given the next turn at once, again and again.
    ally.CheckOverBehaviourGauge();
    ally.OnEndTurn();
    return true;
}

replay::RecordedInput InputOf(const BaseCharacter& ally, const BaseBehaviour& behaviour,
                              const BaseCharacter& target) {
    replay::RecordedInput input;
    input.targetAlly = target.isAlly;
    input.targetSlot = target.placeNum;
    for (size_t i = 0; i < ally.skills.size(); ++i) {
        if (ally.skills[i].skillData.get() != &behaviour) continue;
        input.kind = "skill";
        input.skill = static_cast<int>(i);
        return input;
    }
    input.kind = "item";
    // An item in play is its stack's copy of the definition: the stack names it.
    if (const auto* item = dynamic_cast<const BaseItem*>(&behaviour);
        item && item->itemCombineData.userData) {
        input.item = item->itemCombineData.userData->idx;
        return input;
    }
    for (const ItemData& item : ItemDatabaseResoucesLoad::Inst().items) {
        if (item.itemData.get() == &behaviour) input.item = item.idx;
    }
    return input;
}

}  // namespace ravenmark::player_commands
