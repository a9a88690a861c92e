/*
 * Turns a recorded input back into presses on a running battle. Automatic play and speed are
 * handled first, since they need no open turn; the other kinds go through the command panel of the
 * ally whose turn it is. Skill or item and target are both looked up before anything is selected,
 * so a failed lookup selects nothing.
 */
#include "battle/replay/ReplayInputs.h"

#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "battle/InventoryPopup.h"
#include "battle/TurnOnBehaviourView.h"
#include "data/tables/ItemRecords.h"
#include "player/ItemCombineData.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark::replay {
namespace {

BaseCharacter* Target(const BattleModeView& battle, const RecordedInput& input) {
    for (BaseCharacter* c : battle.characterList) {
        if (c->isAlly == input.targetAlly && c->placeNum == input.targetSlot) return c;
    }
    return nullptr;
}

BaseBehaviour* Item(TurnOnBehaviourView& panel, int idx) {
    if (!panel.inventoryPopup) return nullptr;
    // The refresh comes first because the search below runs over the items the popup shows.
    panel.inventoryPopup->RefreshScrollView();
    for (ItemCombineData* item : panel.inventoryPopup->shownItems) {
        if (item->gameData && item->gameData->idx == idx && item->gameData->itemData) {
            item->gameData->itemData->SetOwner(panel.curTurnOnCharacter);
            return item->gameData->itemData.get();
        }
    }
    return nullptr;
}

}  // namespace

bool ApplyInput(BattleModeView& battle, const RecordedInput& input) {
    if (input.kind == "auto") {
        // The button toggles, so it is pressed only when the setting differs from the recorded
        // one.
        if (battle.AutoBattle() != input.on) battle.ButtonAutoOnOff();
        return true;
    }
    if (input.kind == "speed") {
        if (battle_links::Settings().speedx2 != input.on) battle.ButtonSpeedx2();
        return true;
    }
    TurnOnBehaviourView* panel = battle.turnOnBehaviourView;
    if (!panel || !panel->isOpen || !panel->curTurnOnCharacter) return false;
    if (input.kind == "endTurn") {
        panel->ButtonEndTurn();
        return true;
    }
    BaseCharacter* ally = panel->curTurnOnCharacter;
    BaseBehaviour* behaviour = nullptr;
    if (input.kind == "skill") {
        // The default skill of -1 must be turned away here, before the cast to size_t makes it a
        // huge index.
        if (input.skill < 0 || input.skill >= static_cast<int>(ally->skills.size())) return false;
        behaviour = ally->skills[static_cast<size_t>(input.skill)].skillData.get();
    } else if (input.kind == "item") {
        behaviour = Item(*panel, input.item);
    }
    BaseCharacter* target = Target(battle, input);
    // An input of an unknown kind also ends here, as its behaviour is still null.
    if (!behaviour || !target) return false;
    panel->OnBehaviourSelect(behaviour);
    panel->OnTargetSelect(target);
    // Success is read back from the panel, which may not have taken the target.
    return panel->curTargetedCharacter == target;
}

}  // namespace ravenmark::replay
