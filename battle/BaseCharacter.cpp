// A combatant's set-up for a battle, its stat queries, its display and how it
// is cleared for reuse.
#include "battle/BaseCharacter.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "platform/Engine.h"

namespace ravenmark {

// Sets a combatant up for battle, answers questions about its stats and clears it for the next
// battle. Both Init methods store the data records and the battle mode first, then prepare skills,
// stats and display in that order, since each step reads what the earlier ones left. Current HP,
// MP and gauge live in the same stats map as their maxima, as base points. What must be seen goes
// out through Display(), which works with no battle mode too. The template parts are looked up
// once per object, and a pointer that is already set is kept.
void BaseCharacter::BindTemplateParts() {
    GameObject* self = gameObject();
    if (!spriteRenderer) spriteRenderer = self->GetComponentInChildren<SpriteRenderer>(true);
    if (!animator) animator = self->GetComponentInChildren<Animation>(true);
    if (!hudPositionTrans) hudPositionTrans = self->FindDeep("HUDPos");
    if (!effectTopTrans) effectTopTrans = self->FindDeep("TopTrans");
    if (!effectCenterTrans) effectCenterTrans = self->FindDeep("CenterTrans");
    if (!effectBottomTrans) effectBottomTrans = self->FindDeep("BottomTrans");
}

// userCharacter must not be null: its idx finds the character record, and InitStatPoint reads it
// again for the growth. The pointer is stored, not the data, so the record has to outlive the
// battle.
void BaseCharacter::InitAllyCharacter(int slotNum, const UserCharacterData* userCharacter) {
    curStateType = CharacterStateType::InitCharacter;
    placeNum = slotNum;
    userCharacterData = userCharacter;
    enemyCharacterData = nullptr;
    isAlly = true;
    gameCharacterData = battle_links::FindCharacter(userCharacter->idx);
    // Keeps the earlier mode when no view exists at the moment. This has to come before
    // InitStatPoint and InitDisplayObject, which take the mode type, the stage and the battlefield
    // position from it.
    curBattleMode = BattleModeView::Inst() ? BattleModeView::Inst() : curBattleMode;
    InitSkills();
    InitStatPoint();
    InitDisplayObject();
}

void BaseCharacter::InitEnemyCharacter(int slotNum, const EnemyCharacterData* enemy, int characterIdx) {
    curStateType = CharacterStateType::InitCharacter;
    isAlly = false;
    placeNum = slotNum;
    enemyCharacterData = enemy;
    userCharacterData = nullptr;
    gameCharacterData = battle_links::FindCharacter(characterIdx);
    curBattleMode = BattleModeView::Inst() ? BattleModeView::Inst() : curBattleMode;
    InitSkills();
    // Custom stats replace the whole calculation: neither the character's base stats nor the stage
    // level and upgrade play a part then.
    if (enemy->useCustomStats) {
        InitEnemyCustomStatPoint();
    } else {
        InitStatPoint();
    }
    InitDisplayObject();
}

// The copying happens once per object, while the owner is set at every battle start.
// ClearCharacter leaves initedSkills alone, so a reused combatant keeps its copies.
void BaseCharacter::InitSkills() {
    if (!initedSkills) {
        // Every combatant owns private copies, so per-battle state of one never
        // leaks into another.
        initedSkills = true;
        std::vector<SkillData> copies;
        for (const SkillData& s : skills) {
            // Entries without skillData are dropped here, which lets the loop below and
            // ClearCharacter dereference it unchecked.
            if (s.skillData) copies.push_back(s.DeepCopy());
        }
        skills = std::move(copies);
    }
    for (SkillData& s : skills)
        s.skillData->SetOwner(this);
}

// Builds the stats from nothing: base values of the character record, then growth on top. Allies
// grow by their own record and the battle mode's type, enemies by their power and the stage's
// level and upgrade. An enemy with no stage data stays at its base stats, and without a character
// record the map holds only what InitCurrentValues adds.
void BaseCharacter::InitStatPoint() {
    stats.clear();
    if (gameCharacterData) {
        battle_links::SetBaseStats(stats, *gameCharacterData);
        if (isAlly) {
            battle_links::SetAllyGrowth(
                stats, *gameCharacterData, *userCharacterData,
                curBattleMode ? curBattleMode->curBattleModeType : BattleModeType::None);
        } else if (curBattleMode && curBattleMode->curStageData) {
            const StageData& stage = *curBattleMode->curStageData;
            battle_links::SetEnemyGrowth(stats, *gameCharacterData, enemyCharacterData->enemyPowerType,
                                         stage.level, stage.upgrade);
        }
    }
    InitCurrentValues();
}

void BaseCharacter::InitEnemyCustomStatPoint() {
    stats.clear();
    for (const BaseStat& stat : enemyCharacterData->stats) {
        // If a stat type is listed twice, the later entry wins. Only the base point is carried
        // over into the fresh BaseStat.
        stats.insert_or_assign(stat.statType, BaseStat(stat.statType, stat.BasePoint()));
    }
    InitCurrentValues();
}

// Runs after the maxima are in the map; earlier, GetStatPoint would give 0 and the combatant would
// start with no HP.
void BaseCharacter::InitCurrentValues() {
    behaviourOverPoint = 0.0f;
    SetBasePointOf(StatType::hp, GetStatPoint(StatType::maxHp));
    SetBasePointOf(StatType::mp, GetStatPoint(StatType::maxMp));
    // Every combatant starts a battle with its gauge half full.
    SetBasePointOf(StatType::bp, MAX_BEHAVIOUR_AMOUNT * 0.5f);
}

void BaseCharacter::InitDisplayObject() {
    if (!initedComponents) {
        initedComponents = true;
        BindTemplateParts();
        instanceScale = transform().localScale;
    }
    transform().localScale = instanceScale;
    if (curBattleMode) transform().SetPosition(curBattleMode->GetCharacterPosition(isAlly, placeNum));
    // Enemies are mirrored.
    transform().localScale.x =
        isAlly ? std::fabs(transform().localScale.x) : -std::fabs(transform().localScale.x);

    // The display claims a heads-up display for it, shows it beside the body
    // and hides its icon template; then the display is laid out and filled.
    Display().ClaimHUDView(*this);
    SetDisplayForwardPosition(false);
    RefreshHUDALL();
    // Taken before the boss enlargement below, so it is the centre at the normal size.
    targetingPosition = GetEffectPosition(EffectInstancePositionType::Center);
    Display().CombatantPlaced(*this);
    // The factor applies to all axes and keeps the mirroring: a MiddleBoss of scale 1 ends with x
    // = -1.1 and y = 1.1.
    if (!isAlly) {
        if (PowerType() == EnemyPowerType::MiddleBoss) transform().localScale = transform().localScale * 1.1f;
        if (PowerType() == EnemyPowerType::Boss) transform().localScale = transform().localScale * 1.2f;
    }
    // Saved last, so that the base values include side, enlargement and battlefield position,
    // unlike instanceScale.
    baseScale = transform().localScale;
    basePosition = transform().position();
    RefreshLevel();
}

// The resulting value of a stat, as opposed to BasePointOf, which gives the stored one. A stat
// missing from the map counts as 0 in both, so callers need no check.
float BaseCharacter::GetStatPoint(StatType statType) const {
    auto it = stats.find(statType);
    return it == stats.end() ? 0.0f : const_cast<BaseStat&>(it->second).ResultPoint();
}

float BaseCharacter::GetElementalStatPoint(ElementType elementType) const {
    return GetStatPoint(ElementPoint(elementType));
}

float BaseCharacter::BasePointOf(StatType statType) const {
    auto it = stats.find(statType);
    return it == stats.end() ? 0.0f : it->second.BasePoint();
}

// Creates the stat if it is missing. That is how hp, mp, bp or shield can come into a map that was
// just cleared.
void BaseCharacter::SetBasePointOf(StatType statType, float value) {
    auto it = stats.find(statType);
    if (it == stats.end()) {
        stats.emplace(statType, BaseStat(statType, value));
    } else {
        it->second.SetBasePoint(value);
    }
}

// Rounded up to a whole point: 333 maximum HP with a maxShield of 30 gives 99.9, so 100.
int BaseCharacter::GetMaxShieldPoint() const {
    // maxShield is a percentage of the maximum HP.
    return static_cast<int>(
        std::ceil(GetStatPoint(StatType::maxHp) * GetStatPoint(StatType::maxShield) * 0.01f));
}

Vector3 BaseCharacter::GetEffectPosition(EffectInstancePositionType type) const {
    // An anchor the template lacks falls back to the combatant's own position.
    auto at = [this](GameObject* anchor) {
        return anchor ? anchor->transform().position() : transform().position();
    };
    switch (type) {
        case EffectInstancePositionType::Top:
            return at(effectTopTrans);
        case EffectInstancePositionType::Center:
            return at(effectCenterTrans);
        case EffectInstancePositionType::Bottom:
            return at(effectBottomTrans);
        case EffectInstancePositionType::Random: {
            // The scatter draws from presentation(), while targeting, dodge and block draw from
            // rules(). A purely visual position therefore takes no roll from the battle's
            // decisions.
            RandomSource& scatter = BattleRandomOf(this).presentation();
            const float x = scatter.Range(-0.25f, 0.25f);
            const float y = scatter.Range(-0.25f, 0.25f);
            return at(effectCenterTrans) + Vector3{x, y, 0};
        }
        default:
            return transform().position();
    }
}

// Picks one target from the list by the given rule, or null from an empty list. The caller's list
// is reordered in the process, by the shuffle and then by the sort.
BaseCharacter* BaseCharacter::GetBaseCharacter(std::vector<BaseCharacter*>& list,
                                               BaseBehaviour::AutoTargetingType autoTargetingType) {
    if (list.empty()) return nullptr;
    // Mixes the candidates first, so that equal ones are not simply taken in the order the caller
    // listed them.
    for (size_t i = 0; i < list.size(); ++i) {
        std::swap(list[i], list[BattleRandomOf(this).rules().Range(0, static_cast<int>(list.size()))]);
    }
    using Auto = BaseBehaviour::AutoTargetingType;
    auto ratio = [](const BaseCharacter* c, StatType current, StatType maximum) {
        const float m = c->GetStatPoint(maximum);
        // A maximum of 0 gives a ratio of 0 instead of a division by zero, which puts such a
        // combatant among the first for LessHp and LessMp. The ratio matters: 50 of 200 HP (0.25)
        // is chosen before 40 of 100 (0.4).
        return m == 0.0f ? 0.0f : c->BasePointOf(current) / m;
    };
    auto sortBy = [&list](auto key, bool descending) {
        std::sort(list.begin(), list.end(), [&](const BaseCharacter* a, const BaseCharacter* b) {
            // Both comparisons are strict, as std::sort requires; with >= or <= equal keys would
            // break its ordering rule.
            return descending ? key(a) > key(b) : key(a) < key(b);
        });
    };
    switch (autoTargetingType) {
        case Auto::LessHp:
            sortBy([&](const BaseCharacter* c) { return ratio(c, StatType::hp, StatType::maxHp); }, false);
            break;
        case Auto::LessMp:
            sortBy([&](const BaseCharacter* c) { return ratio(c, StatType::mp, StatType::maxMp); }, false);
            break;
        case Auto::LessBp:
            sortBy([](const BaseCharacter* c) { return c->BasePointOf(StatType::bp); }, false);
            break;
        case Auto::HighAttack:
            sortBy([](const BaseCharacter* c) { return c->GetStatPoint(StatType::attack); }, true);
            break;
        case Auto::HighBuffCount:
            sortBy([](const BaseCharacter* c) { return c->GetTargetEffectCount(EffectType::Buff); }, true);
            break;
        case Auto::HighDebuffCount:
            sortBy([](const BaseCharacter* c) { return c->GetTargetEffectCount(EffectType::Debuff); }, true);
            break;
        default:
            return list[BattleRandomOf(this).rules().Range(0, static_cast<int>(list.size()))];
    }
    return list.front();
}

// Effects that come from a passive behaviour are left out; those with no owner behaviour count.
int BaseCharacter::GetTargetEffectCount(EffectType effectType) const {
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [effectType](const auto& e) {
        return e->effectType == effectType && !(e->ownerBehaviour && e->ownerBehaviour->IsPassive());
    }));
}

void BaseCharacter::OnLevelUp() {
    if (!isDie) Display().LevelledUp(*this);
    // The growth is redone before the refill below, so HP and MP rise to the new maxima. Without a
    // user record the stats stay as they are and only the refill happens.
    if (gameCharacterData && userCharacterData) {
        battle_links::ResetGrowthStats(stats, *gameCharacterData, *userCharacterData);
    }
    // A level-up fully heals, also a fallen ally, who stays fallen.
    SetBasePointOf(StatType::hp, GetStatPoint(StatType::maxHp));
    SetBasePointOf(StatType::mp, GetStatPoint(StatType::maxMp));
    RefreshHpBar();
    RefreshMpBar();
    RefreshLevel();
}

// Stands in with a display that shows nothing when there is no battle mode, so callers can report
// without a null check. With a mode, its display pointer must be set.
BattleDisplay& BaseCharacter::Display() const {
    return curBattleMode ? *curBattleMode->display : BattleDisplay::None();
}

// An ally has its own level, while an enemy takes the level of the stage. Either falls back to 1
// when its source is absent.
int BaseCharacter::CurrentLevel() const {
    if (isAlly) return userCharacterData ? userCharacterData->level : 1;
    return curBattleMode && curBattleMode->curStageData ? curBattleMode->curStageData->level : 1;
}

ElementType BaseCharacter::Element() const {
    return gameCharacterData ? gameCharacterData->elementType : ElementType::NORMAL;
}

BattlePositionType BaseCharacter::Position() const {
    return gameCharacterData ? gameCharacterData->battlePositionType : BattlePositionType::Dealer;
}

GradeType BaseCharacter::Grade() const {
    return gameCharacterData ? gameCharacterData->gradeType : GradeType::B;
}

EnemyPowerType BaseCharacter::PowerType() const {
    // The side is tested as well as the pointer, so an ally is Normal whatever the enemy entry
    // holds.
    return !isAlly && enemyCharacterData ? enemyCharacterData->enemyPowerType : EnemyPowerType::Normal;
}

void BaseCharacter::RefreshHUDALL() {
    RefreshLevel();
    RefreshBehaviourBar();
    RefreshHpBar();
    RefreshMpBar();
    RefreshAllEffectIcons();
}

void BaseCharacter::RefreshLevel() {
    Display().RefreshLevel(*this);
}

void BaseCharacter::RefreshHpBar() {
    Display().RefreshHpBar(*this);
}

void BaseCharacter::RefreshMpBar() {
    Display().RefreshMpBar(*this);
}

void BaseCharacter::RefreshBehaviourBar() {
    Display().RefreshBehaviourBar(*this);
}

void BaseCharacter::SetDisplayForwardPosition(bool forward) {
    // In automatic battle nobody is brought forward: there is no dimming to stand out of.
    const bool front = forward && curBattleMode && !curBattleMode->AutoBattle();
    Display().SetDisplayForwardPosition(*this, front);
    for (const auto& effect : effects)
        effect->SetDsiplayEffectForwardLayer(front);
}

void BaseCharacter::ShowTargetingButton(bool active) {
    Display().TargetingShown(*this, active);
}

// Readies the object for reuse but keeps its skill copies and bound parts, with their inited
// flags. A new Init call must follow before the stats mean anything, since the map ends up empty.
void BaseCharacter::ClearCharacter() {
    Display().CombatantCleared(*this);
    transform().localScale = instanceScale;
    isDie = false;
    haveToWait = false;
    curAutoSkillNum = 1;
    for (SkillData& s : skills)
        s.skillData->ClearSkillData();
    // Walks a copy, newest effect first, so the loop stays valid even if clearing an effect
    // changes the list. The stats are emptied only after the effects have been cleared.
    const auto current = effects;
    for (auto it = current.rbegin(); it != current.rend(); ++it)
        (*it)->ClearEffectData();
    effects.clear();
    stats.clear();
    Display().ReleaseHUDView(*this);
}

// Covers the same six pointers that BindTemplateParts fills; a part added there needs its line
// here too.
void BaseCharacter::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(animator);
    remap.Apply(spriteRenderer);
    remap.Apply(hudPositionTrans);
    remap.Apply(effectTopTrans);
    remap.Apply(effectCenterTrans);
    remap.Apply(effectBottomTrans);
}

}  // namespace ravenmark
