/*
 * Gives a behaviour's name and description in the player's language. Both go through TextOf, which
 * hands DefinitionText the localization table, the key from BehaviourTextKey and the text of the
 * behaviour's own record.
 */
#include "battle/behaviours/BehaviourText.h"

#include "battle/behaviours/BaseItem.h"
#include "data/localization/DefinitionText.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

std::string TextOf(const BaseBehaviour& behaviour, DefinitionTextField field, const std::string& recordText) {
    return DefinitionText(LocalizationDataTable::Inst(), BehaviourTextKey(behaviour), field, recordText,
                          UserInfoDatabase::Inst().language);
}

}  // namespace

// An explicit textKey wins. An item without one takes its key from the idx of its userData, or of
// its gameData when there is no userData; anything else gets an empty key.
std::string BehaviourTextKey(const BaseBehaviour& behaviour) {
    if (!behaviour.textKey.empty()) return behaviour.textKey;
    if (const auto* item = dynamic_cast<const BaseItem*>(&behaviour)) {
        if (item->itemCombineData.userData) return ItemTextKey(item->itemCombineData.userData->idx);
        if (item->itemCombineData.gameData) return ItemTextKey(item->itemCombineData.gameData->idx);
    }
    return "";
}

std::string BehaviourName(const BaseBehaviour& behaviour) {
    return TextOf(behaviour, DefinitionTextField::Name, behaviour.displayName);
}

std::string BehaviourDescription(const BaseBehaviour& behaviour) {
    return TextOf(behaviour, DefinitionTextField::Description, behaviour.description);
}

}  // namespace ravenmark
