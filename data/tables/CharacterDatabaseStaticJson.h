#pragma once
// Every character's static definition and the formulas that turn a definition
// plus level, upgrade, grade, equipment and relics into stats.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/tables/CharacterTemplate.h"
#include "data/tables/GameData.h"
#include "data/tables/StatMap.h"
#include "foundation/SaturatingMath.h"
#include "foundation/Singletons.h"
#include "platform/Resources.h"

namespace ravenmark {

// One equipped or placed piece: its definition's modifiers and how far it is
// grown (upgrade level for equipment, copies held for relics).
struct HeldStatSource {
    const std::vector<ModifierRef>* statModifyers = nullptr;
    int32_t upgrade = 0;
};

class CharacterDatabaseStaticJson : public SimpleStaticClass<CharacterDatabaseStaticJson> {
  public:
    using GameData = ravenmark::GameData;
    static constexpr const char* ResourcePath = "GameData/Ravenmark - characterDataList";
    static constexpr const char* CHAR_POOL_NAME = "Characters/";
    static constexpr int Max_Upgrade = 10;
    static constexpr int Max_Transcendence = 10;

    std::vector<GameData> characters;

    // How the battle turns a built character object into a combatant: attach
    // adds its component to a newly built object; componentOf finds it again
    // on a pooled one. Without hooks the object is returned bare.
    struct CharacterObjectHooks {
        std::function<void(GameObject*, const GameData&, const CharacterTemplate&)> attach;
        std::function<Component*(GameObject*)> componentOf;
    };
    static inline CharacterObjectHooks characterObjectHooks;

    void Load();
    void LoadFromText(const std::string& text, const std::string& file);

    const GameData* FindOfIdx(int idx) const;
    void SortCharacterList();
    static int SortCharacterList(const GameData& a, const GameData& b);

    // "Characters/0_FIRE/1001": the pool name and the template's resource path.
    static std::string CharacterObjectPath(const GameData& data);
    // The pooled object of the character, shown; its combatant component
    // through the hooks (the object's first component without them). Null,
    // with a debug line, for an unknown idx or a missing template.
    Component* CreateCharacterObject(int idx);
    GameObject* CreateCharacterGameObject(int idx);

    static int CalculateMaxLevel(int transcendence) { return SaturatingMulAdd(5, transcendence, 50); }
    static StatType CunvertElementTypeToStatType(ElementType elementType) {
        return static_cast<StatType>(100 + ToInt(elementType));
    }
    static ElementType GetWeaknessElement(ElementType elementType);
    static ElementType GetStrengthElement(ElementType elementType);

    // The stat steps, in the order the battle applies them.
    static void SetBaseStats(StatMap& stats, const GameData& gameData);
    static void SetBaseEelementPoint(StatMap& stats, ElementType elementType);
    static void SetLevelAndUpgradePoint(StatMap& stats, int level, int upgrade, GradeType gradeType);
    static void SetEnemyBonusStats(StatMap& stats, EnemyPowerType enemyPowerType, int level);
    // Equipment and relic modifiers from already resolved pieces; the forms
    // that read the player's inventory are in player/CharacterPlayerStats.h.
    static void AddEquipmentStats(StatMap& stats, const std::vector<HeldStatSource>& equipment);
    static void AddRelicStats(StatMap& stats, const std::vector<HeldStatSource>& relics);

    static std::vector<ModifierRef> DeepCopyEquipmentStatAndUpgrade(const std::vector<ModifierRef>& stats,
                                                                    int upgrade);
    static std::vector<ModifierRef> DeepCopyRelicStatAndUpgrade(const std::vector<ModifierRef>& stats,
                                                                int upgrade);

    // One BaseStat per stat type in ascending order, grown for a stage enemy
    // whose record asks for custom stats. Empty, with a debug line, for an unknown idx.
    std::vector<BaseStat> GetEnemyCustomBaseStats(int idx, int level, int upgrade,
                                                  EnemyPowerType enemyPowerType) const;
    static std::vector<BaseStat> GetEnemyCustomBaseStats(const GameData& gameData, int level, int upgrade,
                                                         EnemyPowerType enemyPowerType);
};

}  // namespace ravenmark
