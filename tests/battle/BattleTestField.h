#pragma once
// A battle field for the controller's and the behaviours' tests: combatants
// made directly from stats, without the tables.
#include <memory>
#include <vector>

#include "battle/BattleModeView.h"
#include "battle/BattleScene.h"
#include "battle/behaviours/BaseSkill.h"
#include "data/tables/GameData.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark::testing {

struct BattleTestField {
    HeadlessEngine engine;
    BattleModeView* battle = BuildBattleScene(engine.scene());
    std::vector<std::unique_ptr<GameData>> records;

    // A combatant with the given side, slot and speed, full HP 100 and MP 50.
    BaseCharacter* Add(bool ally, int slot, float speed = 1.0f, GradeType grade = GradeType::B,
                       ElementType element = ElementType::FIRE) {
        GameObject* object = engine.scene().CreateObject((ally ? "Ally" : "Enemy") + std::to_string(slot));
        BaseCharacter* c = object->AddComponent<BaseCharacter>();
        records.push_back(std::make_unique<GameData>());
        records.back()->gradeType = grade;
        records.back()->elementType = element;
        c->gameCharacterData = records.back().get();
        c->isAlly = ally;
        c->placeNum = slot;
        c->curBattleMode = battle;
        for (auto [type, value] : {std::pair{StatType::maxHp, 100.0f},
                                   {StatType::hp, 100.0f},
                                   {StatType::maxMp, 50.0f},
                                   {StatType::mp, 50.0f},
                                   {StatType::speed, speed},
                                   {StatType::bp, 0.0f},
                                   {StatType::accuracy, 100.0f}}) {
            c->SetBasePointOf(type, value);
        }
        (ally ? battle->playerList : battle->enemyList).push_back(c);
        battle->characterList.push_back(c);
        return c;
    }

    // A skill on `owner`, already owned, appended to its list.
    std::shared_ptr<BaseSkill> GiveSkill(BaseCharacter* owner) {
        auto skill = std::make_shared<BaseSkill>();
        skill->behaviourSequenceDatas.clear();
        owner->skills.push_back(SkillData{skill});
        skill->SetOwner(owner);
        return skill;
    }
};

}  // namespace ravenmark::testing
