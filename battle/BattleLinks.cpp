/*
 * Connects the battle code to the player's saved data, the character tables, the object pool and
 * the sound and colour services. The functions keep no state: they look up the shared instance on
 * each call and pass the work on. The stat functions write into a map owned by the caller. A
 * missing pool, sound or colour service is tolerated with a fallback, while the databases are used
 * without such a check.
 */
#include "battle/BattleLinks.h"

#include "battle/BaseCharacter.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/ObjectPool.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/Engine.h"
#include "player/CharacterPlayerStats.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark::battle_links {

UserInfoDatabase& Settings() {
    return UserInfoDatabase::Inst();
}

void SaveSettings() {
    UserInfoDatabase::Save(UserInfoDatabase::Inst());
}

bool AutoBattleOnly() {
    return UserBattleModeDatabase::Inst().autoBattleOnly;
}

const GameData* FindCharacter(int idx) {
    return CharacterDatabaseStaticJson::Inst().FindOfIdx(idx);
}

void SetBaseStats(std::map<StatType, BaseStat>& stats, const GameData& data) {
    CharacterDatabaseStaticJson::SetBaseStats(stats, data);
    CharacterDatabaseStaticJson::SetBaseEelementPoint(stats, data.elementType);
}

// Level and upgrade are applied first, then equipment, then the relics that count for this mode.
void SetAllyGrowth(std::map<StatType, BaseStat>& stats, const GameData& data, const UserCharacterData& record,
                   BattleModeType mode) {
    CharacterDatabaseStaticJson::SetLevelAndUpgradePoint(stats, record.level, record.upgrade, data.gradeType);
    SetEquipmentStats(stats, record.equipedEquipments);
    SetRelicStats(stats, mode);
}

// Puts four stats back to their table values before applying level and upgrade again, so earlier
// growth in them is not counted twice. Equipment and relics are not applied again here, and a stat
// missing from the map is skipped, not created.
void ResetGrowthStats(std::map<StatType, BaseStat>& stats, const GameData& data,
                      const UserCharacterData& record) {
    for (StatType type : {StatType::maxHp, StatType::maxMp, StatType::attack, StatType::defence}) {
        auto it = stats.find(type);
        if (it != stats.end()) it->second.SetBasePoint(data.BaseValueOf(type));
    }
    CharacterDatabaseStaticJson::SetLevelAndUpgradePoint(stats, record.level, record.upgrade, data.gradeType);
}

// Gives null when the created object is not a BaseCharacter, so check the result before use.
BaseCharacter* CreateCharacter(int idx) {
    return dynamic_cast<BaseCharacter*>(CharacterDatabaseStaticJson::Inst().CreateCharacterObject(idx));
}

// The list is a copy, but its records are only pointed to and must outlive it.
std::vector<std::pair<int, const UserCharacterData*>> PlacedCharacters(BattleModeType mode) {
    std::vector<std::pair<int, const UserCharacterData*>> placed;
    for (const auto& [slot, record] : UserCharacterDatabase::Inst().GetCurPlacedCharacters(mode)) {
        placed.emplace_back(slot, record);
    }
    return placed;
}

// Without a pool the object itself comes back, so the caller still has something to use;
// TakeFromPool gives null in that case.
GameObject* CreatePool(const std::string& poolName, GameObject* object) {
    ObjectPool* pool = ObjectPool::Inst();
    return pool ? pool->CreatePool(poolName, object) : object;
}

GameObject* TakeFromPool(const std::string& poolName, GameObject* parent) {
    ObjectPool* pool = ObjectPool::Inst();
    return pool ? pool->GetInactiveObj(poolName, parent) : nullptr;
}

// Despite its parameter, this uses no pool: each call creates a new scene object with that name.
// Number 3 selects the sprite "Background_3".
GameObject* LoadBackground(const std::string& poolName, int backgroundNum) {
    // A background is a sprite named after its number, drawn behind everything.
    GameObject* back = Engine::Current().scene().CreateObject(poolName);
    SpriteRenderer* sprite = back->AddComponent<SpriteRenderer>();
    sprite->sprite = "Background_" + std::to_string(backgroundNum);
    sprite->size = {17.8f, 10.0f};
    sprite->sortingLayerName = "Background";
    return back;
}

void PlayBattleBgm(BattleModeType mode) {
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayBattleBgm(mode);
}

void PlayBuffSound(float volume) {
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayBuffSound(volume);
}

void PlayLevelUpSound(float volume) {
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayNotDuplicateOneShot(sound->levelUpSound, volume);
}

// White stands in when there is no colour service, as it does in AutoTextColor.
Color EnemyPowerColor(EnemyPowerType power) {
    ColorSystem* colors = ColorSystem::Inst();
    return colors ? colors->GetEnemyPowerTypeColor(power) : Color::White();
}

Color AutoTextColor(bool on) {
    ColorSystem* colors = ColorSystem::Inst();
    if (!colors) return Color::White();
    return on ? colors->autoTextEnableColor : colors->autoTextDisableColor;
}

}  // namespace ravenmark::battle_links

namespace ravenmark::battle_links {

// Enemies share the level and upgrade step with allies, but then receive a bonus by power type and
// level where allies get equipment and relics.
void SetEnemyGrowth(std::map<StatType, BaseStat>& stats, const GameData& data, EnemyPowerType power,
                    int level, int upgrade) {
    CharacterDatabaseStaticJson::SetLevelAndUpgradePoint(stats, level, upgrade, data.gradeType);
    CharacterDatabaseStaticJson::SetEnemyBonusStats(stats, power, level);
}

}  // namespace ravenmark::battle_links
