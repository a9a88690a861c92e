#pragma once
// What the battle asks of the tables, the player's databases and the
// presentation services, gathered in one place so the battle code reads in
// its own terms.
#include <map>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "foundation/BaseStat.h"
#include "foundation/Enums.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace ravenmark {

class BaseCharacter;
class UserInfoDatabase;

namespace battle_links {

// The player's battle settings (autoBattle, manualAutoBattle, speedx2,
// displayMaintainEffectOn), kept in the player info database.
UserInfoDatabase& Settings();
void SaveSettings();
bool AutoBattleOnly();

// Characters and their stat formulas.
const GameData* FindCharacter(int idx);
void SetBaseStats(std::map<StatType, BaseStat>& stats, const GameData& data);
void SetAllyGrowth(std::map<StatType, BaseStat>& stats, const GameData& data, const UserCharacterData& record,
                   BattleModeType mode);
void SetEnemyGrowth(std::map<StatType, BaseStat>& stats, const GameData& data, EnemyPowerType power,
                    int level, int upgrade);
void ResetGrowthStats(std::map<StatType, BaseStat>& stats, const GameData& data,
                      const UserCharacterData& record);
// A pooled combatant object of the character, shown; null if it has no template.
BaseCharacter* CreateCharacter(int idx);

// The deck placed for a mode: slot to roster record, in the deck's order.
std::vector<std::pair<int, const UserCharacterData*>> PlacedCharacters(BattleModeType mode);

// Pools, backgrounds and effects.
GameObject* CreatePool(const std::string& poolName, GameObject* object);
GameObject* TakeFromPool(const std::string& poolName, GameObject* parent = nullptr);
GameObject* LoadBackground(const std::string& poolName, int backgroundNum);

// Sounds and colours.
void PlayBattleBgm(BattleModeType mode);
void PlayBuffSound(float volume);
void PlayLevelUpSound(float volume);
Color EnemyPowerColor(EnemyPowerType power);
Color AutoTextColor(bool on);

}  // namespace battle_links
}  // namespace ravenmark
