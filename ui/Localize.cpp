/*
 * Looks up texts in the language stored in the player's data, which is read anew on each call.
 * Interface texts go straight to the localization table by key. Names and descriptions share one
 * helper: each overload turns the record's idx into a text key for its kind and passes the
 * record's own text along as the fallback.
 */
#include "ui/Localize.h"

#include "battle/behaviours/BaseBehaviour.h"
#include "data/localization/DefinitionText.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {
namespace {

// The one place that ties definition texts to the current table and language; the overloads below
// differ only in stem, field and fallback text.
std::string InPlayersLanguage(const std::string& stem, DefinitionTextField field,
                              const std::string& recordText) {
    return DefinitionText(LocalizationDataTable::Inst(), stem, field, recordText,
                          UserInfoDatabase::Inst().language);
}

}  // namespace

std::string Localize(const std::string& key) {
    return LocalizationDataTable::Inst().FindOfKey(key, UserInfoDatabase::Inst().language);
}

// The idx selects the table rows; displayName is only handed on as the record's own text.
std::string LocalizedName(const GameData& character) {
    return InPlayersLanguage(CharacterTextKey(character.idx), DefinitionTextField::Name,
                             character.displayName);
}

std::string LocalizedName(const EquipmentData& equipment) {
    return InPlayersLanguage(EquipmentTextKey(equipment.idx), DefinitionTextField::Name,
                             equipment.displayName);
}

std::string LocalizedName(const RelicData& relic) {
    return InPlayersLanguage(RelicTextKey(relic.idx), DefinitionTextField::Name, relic.displayName);
}

std::string LocalizedName(const ItemData& item) {
    return InPlayersLanguage(ItemTextKey(item.idx), DefinitionTextField::Name, item.displayName);
}

std::string LocalizedDescription(const EquipmentData& equipment) {
    return InPlayersLanguage(EquipmentTextKey(equipment.idx), DefinitionTextField::Description,
                             equipment.description);
}

std::string LocalizedDescription(const RelicData& relic) {
    return InPlayersLanguage(RelicTextKey(relic.idx), DefinitionTextField::Description, relic.description);
}

std::string LocalizedDescription(const ItemData& item) {
    // An item may have no itemData; the fallback is then an empty string, and the null pointer is
    // not followed.
    return InPlayersLanguage(ItemTextKey(item.idx), DefinitionTextField::Description,
                             item.itemData ? item.itemData->description : std::string());
}

}  // namespace ravenmark
