/*
 * Turns the player's records into stat sources and adds them to a StatMap. Worn pieces and placed
 * relics are each resolved to a definition and a number the player has reached, gathered in a
 * vector and handed to the table code in one call.
 */
#include "player/CharacterPlayerStats.h"

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "platform/Engine.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

using Db = CharacterDatabaseStaticJson;

void SetEquipmentStats(StatMap& stats, const OrderedMap<int32_t, std::string>& equipmentUids) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    std::vector<HeldStatSource> pieces;
    for (const auto& [slot, uid] : equipmentUids) {
        if (uid.empty()) continue;
        const auto* piece = inventory.FindEquipmentData(uid);
        // Either lookup can miss: the uid may name no piece, or the piece's idx no definition. The
        // null from a missing piece is passed on, so the one test below covers both.
        const EquipmentData* definition =
            piece ? ItemDatabaseResoucesLoad::Inst().FindEquipmentData(piece->idx) : nullptr;
        if (!definition) {
            Engine::Current().log().Write("worn equipment not found: " + uid);
            continue;
        }
        pieces.push_back({&definition->statModifyers, piece->upgrade});
    }
    Db::AddEquipmentStats(stats, pieces);
}

void SetRelicStats(StatMap& stats, BattleModeType battleModeType) {
    UserInventoryDatabase& inventory = UserInventoryDatabase::Inst();
    std::vector<HeldStatSource> relics;
    for (const auto& [slot, relic] : inventory.GetCurPlacedRelics(battleModeType)) {
        if (!relic) continue;
        const RelicData* definition = ItemDatabaseResoucesLoad::Inst().FindRelicsData(relic->idx);
        // The placement supplies only the idx here; the count that scales the relic comes from the
        // held record.
        const auto* held = inventory.FindRelicData(relic->idx);
        if (!definition || !held) {
            Engine::Current().log().Write("placed relic not found: " + std::to_string(relic->idx));
            continue;
        }
        relics.push_back({&definition->statModifyers, held->count});
    }
    Db::AddRelicStats(stats, relics);
}

// Starts from an empty map on each call, so a changed level, upgrade or worn piece shows in the
// next result.
StatMap GetFullStat(const UserCharacterDatabase::UserCharacterData& userData, const GameData& gameData) {
    StatMap stats;
    Db::SetBaseStats(stats, gameData);
    Db::SetBaseEelementPoint(stats, gameData.elementType);
    Db::SetLevelAndUpgradePoint(stats, userData.level, userData.upgrade, gameData.gradeType);
    SetEquipmentStats(stats, userData.equipedEquipments);
    return stats;
}

// Both pointers of the pair must be set, as they are dereferenced here and a default-made pair
// holds nulls.
StatMap GetFullStat(const CharacterCombineData& characterCombineData) {
    return GetFullStat(*characterCombineData.userData, *characterCombineData.gameData);
}

}  // namespace ravenmark
