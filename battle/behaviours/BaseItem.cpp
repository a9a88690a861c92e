/*
 * Checks an item against the stage's item limit and the held count, then pays for it through the
 * player's inventory and reports the result to onItemUsed.
 */
#include "battle/behaviours/BaseItem.h"

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"

namespace ravenmark {
namespace {
const KindRegistrar<BaseBehaviour, BaseItem> registrar("BaseItem");

int HeldCount(const ItemCombineData& pair) {
    return pair.userData ? pair.userData->count : 0;
}
}  // namespace

ResultData BaseItem::CanUseBehaviour() const {
    const BattleModeView* battle = owner ? owner->curBattleMode : BattleModeView::Inst();
    // With a limit of 3, a use passes at a count of 2 and is refused at 3. Without a battle or
    // stage data no limit applies.
    if (battle && battle->curStageData && battle->curUsedItem >= battle->curStageData->maximumItemCount) {
        return {false, "사용 가능한 최대 아이템 개수를 초과했습니다."};
    }
    if (HeldCount(itemCombineData) <= 0) return {false, "아이템 개수가 부족합니다."};
    return {true, ""};
}

void BaseItem::UseCost() {
    if (!itemCombineData.userData) return;
    // Copied first, since UseItem may remove the record this pointer leads to.
    const int32_t idx = itemCombineData.userData->idx;
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    inventory.UseItem(idx);
    // The record goes away at 0; the pairing must not be read through afterwards.
    const bool stillHeld = inventory.FindItemData(idx) != nullptr;
    if (!stillHeld) itemCombineData.userData = nullptr;
    if (onItemUsed) onItemUsed(*this, stillHeld);
}

std::string BaseItem::GetBehaviourCostText() const {
    return "x" + std::to_string(HeldCount(itemCombineData));
}

}  // namespace ravenmark
