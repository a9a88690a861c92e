// The stat steps of the character table. Every product and sum is in 32-bit
// float so that stats match across machines and the stored custom stats.
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "platform/Engine.h"

namespace ravenmark {

namespace {

using Db = CharacterDatabaseStaticJson;

// A missing stat (an element outside FIRE … NORMAL names none) is skipped.
BaseStat* StatOf(StatMap& stats, StatType type) {
    auto it = stats.find(type);
    return it == stats.end() ? nullptr : &it->second;
}

// Replaces the base point outright, so whatever the record or an earlier step put there is lost.
void SetPoint(StatMap& stats, StatType type, float value) {
    if (BaseStat* stat = StatOf(stats, type)) stat->SetBasePoint(value);
}

// Adds to the current base point, so the stat's own record value stays part of the sum.
void AddPoint(StatMap& stats, StatType type, float value) {
    if (BaseStat* stat = StatOf(stats, type)) stat->AddBaseStatPoint(value);
}

// Scales the base point as it stands now, so a factor also covers all growth written before it.
void MultiplyPoint(StatMap& stats, StatType type, float factor) {
    if (BaseStat* stat = StatOf(stats, type)) stat->SetBasePoint(stat->BasePoint() * factor);
}

// A grade outside the five listed gives 0, which wipes out maxHp, attack and defence in
// SetLevelAndUpgradePoint; maxMp does not use the factor.
float GradeFactor(GradeType gradeType) {
    switch (gradeType) {
        case GradeType::B:
            return 1.0f;
        case GradeType::A:
            return 1.05f;
        case GradeType::S:
            return 1.15f;
        case GradeType::SS:
            return 1.3f;
        case GradeType::SSS:
            return 1.6f;
        default:
            return 0.0f;
    }
}

// b + b × step × (L − 1)
float LevelGrowth(float b, float step, float levelMinusOne) {
    // Growth is linear in the level, not compound: b 100, step 0.2 and level 11 give 100 + 100 ×
    // 0.2 × 10 = 300. Level 1 leaves b as it is.
    return b + b * step * levelMinusOne;
}

// Modifiers go in through AddEquipment and leave the base point steps alone; relics take the same
// way. The stats receive the copies themselves, so pass fresh ones and not a definition's own
// modifiers.
void AddModifiers(StatMap& stats, const std::vector<ModifierRef>& copies) {
    for (const ModifierRef& copy : copies)
        if (BaseStat* stat = StatOf(stats, copy->statType)) stat->AddEquipment(copy);
}

// The columns are used in three ways: ignoreDefence is a flat addition, maxHp to attack are
// factors, and the last three are amounts per level. Rows are filled by position, so a change of
// field order must be made in each row too.
struct EnemyBonusRow {
    float ignoreDefence, maxHp, maxMp, defence, attack, effectResistance, effectAccuracy, accuracy;
};

}  // namespace

// Must run before the other steps: they look their stats up and skip missing ones, so on an empty
// map they would change nothing.
void Db::SetBaseStats(StatMap& stats, const GameData& gameData) {
    for (StatType type : AllStatTypes())
        stats.emplace(type, BaseStat(type, gameData.BaseValueOf(type)));
}

void Db::SetBaseEelementPoint(StatMap& stats, ElementType elementType) {
    // The order matters where two writes meet: LIGHT and DARK are each other's
    // strength and weakness, NORMAL is all three; the weakness write stands.
    SetPoint(stats, CunvertElementTypeToStatType(elementType), 5.0f);
    // For LIGHT this puts 20 on dark, and the next write turns it into -20 while light keeps 5.
    // For NORMAL all three writes hit the same stat, which ends at -20.
    SetPoint(stats, CunvertElementTypeToStatType(GetStrengthElement(elementType)), 20.0f);
    SetPoint(stats, CunvertElementTypeToStatType(GetWeaknessElement(elementType)), -20.0f);
}

void Db::SetLevelAndUpgradePoint(StatMap& stats, int level, int upgrade, GradeType gradeType) {
    const float g = GradeFactor(gradeType);
    const float l1 = static_cast<float>(level) - 1.0f;
    const float u = static_cast<float>(upgrade);
    if (BaseStat* s = StatOf(stats, StatType::maxHp))
        s->SetBasePoint(g * LevelGrowth(s->BasePoint(), 0.2f, l1));
    // Mana grows by 1 % per level and takes no grade factor.
    if (BaseStat* s = StatOf(stats, StatType::maxMp)) s->SetBasePoint(LevelGrowth(s->BasePoint(), 0.01f, l1));
    if (BaseStat* s = StatOf(stats, StatType::attack))
        s->SetBasePoint(g * LevelGrowth(s->BasePoint(), 0.2f, l1));
    if (BaseStat* s = StatOf(stats, StatType::defence))
        s->SetBasePoint(g * LevelGrowth(s->BasePoint(), 0.18f, l1));
    // The bonus is 5 % of the grown value per upgrade, all taken from the same value and not
    // compounded. The check keeps a negative upgrade from shrinking the stats.
    if (upgrade > 0) {
        for (StatType type : {StatType::maxHp, StatType::maxMp, StatType::attack, StatType::defence})
            if (BaseStat* s = StatOf(stats, type))
                s->SetBasePoint(s->BasePoint() + s->BasePoint() * 0.05f * u);
    }
}

// Expects stats already grown by SetLevelAndUpgradePoint. Example for mana 100 at level 11 without
// upgrade: 110 on entry, 121 after the second growth, and 133.1 after the Normal factor 1.1.
void Db::SetEnemyBonusStats(StatMap& stats, EnemyPowerType enemyPowerType, int level) {
    const float l = static_cast<float>(level);
    // Mana grows a second time by the level step, from the already grown value.
    if (BaseStat* s = StatOf(stats, StatType::maxMp))
        s->AddBaseStatPoint(s->BasePoint() * 0.01f * (l - 1.0f));
    EnemyBonusRow row;
    switch (enemyPowerType) {
        case EnemyPowerType::Normal:
            row = {5.0f, 0.85f, 1.1f, 0.85f, 1.05f, 0.35f, 0.15f, 0.25f};
            break;
        case EnemyPowerType::MiddleBoss:
            row = {10.0f, 2.0f, 1.2f, 0.9f, 1.1f, 0.7f, 0.3f, 0.5f};
            break;
        case EnemyPowerType::Boss:
            row = {20.0f, 4.0f, 1.6f, 0.95f, 1.15f, 1.4f, 0.6f, 1.0f};
            break;
        // The row is still unset here, so the method has to leave before reading it. The mana
        // growth above has already been applied and stays.
        default:
            return;
    }
    AddPoint(stats, StatType::ignoreDefence, row.ignoreDefence);
    MultiplyPoint(stats, StatType::maxHp, row.maxHp);
    MultiplyPoint(stats, StatType::maxMp, row.maxMp);
    MultiplyPoint(stats, StatType::defence, row.defence);
    MultiplyPoint(stats, StatType::attack, row.attack);
    // These three scale with the level itself, not level minus one: a level 10 Boss gains 14
    // effectResistance, 6 effectAccuracy and 10 accuracy.
    AddPoint(stats, StatType::effectResistance, l * row.effectResistance);
    AddPoint(stats, StatType::effectAccuracy, l * row.effectAccuracy);
    AddPoint(stats, StatType::accuracy, l * row.accuracy);
}

// Works on copies because the definition is shared by everything that reads it; growing it in
// place would add up with each call. Amount 10 at upgrade 4 becomes 10 + 10 × 0.05 × 4 = 12, and
// upgrade 0 keeps 10.
std::vector<ModifierRef> Db::DeepCopyEquipmentStatAndUpgrade(const std::vector<ModifierRef>& stats,
                                                             int upgrade) {
    const float u = static_cast<float>(upgrade);
    std::vector<ModifierRef> copies;
    copies.reserve(stats.size());
    for (const ModifierRef& modifier : stats) {
        ModifierRef copy = modifier->DeepCopy();
        copy->amount = modifier->amount + modifier->amount * 0.05f * u;
        copies.push_back(std::move(copy));
    }
    return copies;
}

// Here the upgrade is the number of copies held, so the first copy gives the plain amount and each
// further one adds half of it: amount 10 with 3 copies becomes 10 + 10 × 2 × 0.5 = 20.
std::vector<ModifierRef> Db::DeepCopyRelicStatAndUpgrade(const std::vector<ModifierRef>& stats, int upgrade) {
    const float u = static_cast<float>(upgrade);
    std::vector<ModifierRef> copies;
    copies.reserve(stats.size());
    for (const ModifierRef& modifier : stats) {
        ModifierRef copy = modifier->DeepCopy();
        copy->amount = modifier->amount + modifier->amount * (u - 1.0f) * 0.5f;
        copies.push_back(std::move(copy));
    }
    return copies;
}

// A piece whose modifier list is null adds nothing.
void Db::AddEquipmentStats(StatMap& stats, const std::vector<HeldStatSource>& equipment) {
    for (const HeldStatSource& piece : equipment)
        if (piece.statModifyers)
            AddModifiers(stats, DeepCopyEquipmentStatAndUpgrade(*piece.statModifyers, piece.upgrade));
}

void Db::AddRelicStats(StatMap& stats, const std::vector<HeldStatSource>& relics) {
    for (const HeldStatSource& relic : relics)
        if (relic.statModifyers)
            AddModifiers(stats, DeepCopyRelicStatAndUpgrade(*relic.statModifyers, relic.upgrade));
}

std::vector<BaseStat> Db::GetEnemyCustomBaseStats(int idx, int level, int upgrade,
                                                  EnemyPowerType enemyPowerType) const {
    const GameData* data = FindOfIdx(idx);
    if (!data) {
        Engine::Current().log().Write("no character " + std::to_string(idx));
        return {};
    }
    return GetEnemyCustomBaseStats(*data, level, upgrade, enemyPowerType);
}

// Starts from a fresh map, so repeated calls do not build on each other. The formulas differ from
// SetLevelAndUpgradePoint and SetEnemyBonusStats on purpose of the stored custom stats: keep the
// two sets apart when changing numbers.
std::vector<BaseStat> Db::GetEnemyCustomBaseStats(const GameData& gameData, int level, int upgrade,
                                                  EnemyPowerType enemyPowerType) {
    StatMap map;
    SetBaseStats(map, gameData);
    const ElementType e = gameData.elementType;
    // The factor comes from the grade's stored number, not from GradeFactor: a grade stored as 2
    // gives 1.16.
    const float g = 1.0f + 0.08f * static_cast<float>(ToInt(gameData.gradeType));
    const float l1 = static_cast<float>(level) - 1.0f;
    const float u = static_cast<float>(upgrade);
    // Step 1: the softer enemy element wheel, the weakness write standing last.
    SetPoint(map, CunvertElementTypeToStatType(e), 5.0f);
    SetPoint(map, CunvertElementTypeToStatType(GetStrengthElement(e)), 10.0f);
    SetPoint(map, CunvertElementTypeToStatType(GetWeaknessElement(e)), -10.0f);
    // Step 2: level growth with the grade factor applied after it.
    for (StatType type : {StatType::maxHp, StatType::attack, StatType::defence})
        if (BaseStat* s = StatOf(map, type)) s->SetBasePoint(LevelGrowth(s->BasePoint(), 0.2f, l1) * g);
    // Step 3: upgrade.
    if (upgrade > 0) {
        // Mana is still at its record value here, as its level growth follows in step 4. Swapping
        // the two steps could change the float rounding.
        for (StatType type : {StatType::maxHp, StatType::maxMp, StatType::attack, StatType::defence})
            if (BaseStat* s = StatOf(map, type)) s->SetBasePoint(s->BasePoint() + s->BasePoint() * 0.05f * u);
    }
    // Step 4: mana grows twice by the level step.
    if (BaseStat* s = StatOf(map, StatType::maxMp)) {
        // The second line starts from the result of the first: 100 at level 11 becomes 110, then
        // 121.
        s->SetBasePoint(LevelGrowth(s->BasePoint(), 0.01f, l1));
        s->SetBasePoint(LevelGrowth(s->BasePoint(), 0.01f, l1));
    }
    // Step 5 and 6.
    AddPoint(map, StatType::ignoreDefence, 20.0f);
    // The flat ignoreDefence above goes to every power type; the factors here depend on it.
    // Defence is not scaled for any of them, and an unlisted type keeps its grown values.
    switch (enemyPowerType) {
        case EnemyPowerType::Boss:
            MultiplyPoint(map, StatType::maxHp, 5.0f);
            MultiplyPoint(map, StatType::maxMp, 2.0f);
            MultiplyPoint(map, StatType::attack, 1.4f);
            break;
        case EnemyPowerType::MiddleBoss:
            MultiplyPoint(map, StatType::maxHp, 2.5f);
            MultiplyPoint(map, StatType::maxMp, 1.5f);
            MultiplyPoint(map, StatType::attack, 1.1f);
            break;
        case EnemyPowerType::Normal:
            MultiplyPoint(map, StatType::attack, 0.8f);
            break;
        default:
            break;
    }
    std::vector<BaseStat> list;
    list.reserve(map.size());
    // The list takes its order from AllStatTypes, not from the map. The lookup cannot miss,
    // because SetBaseStats filled the map from the same list.
    for (StatType type : AllStatTypes())
        list.push_back(map.at(type));
    return list;
}

}  // namespace ravenmark
