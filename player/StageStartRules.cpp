/*
 * Decides whether a stage may start through a chain of checks in which the first failure returns
 * its message and ends the chain. The deck number comes from the battle mode database and the
 * characters standing in that deck from the character database; neither is changed. Modes other
 * than SpiritEarth and Devildom need only a stage and a deck that is not empty.
 */
#include "player/StageStartRules.h"

#include <set>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"

namespace ravenmark {
namespace {

// The definitions of the characters placed in the mode's selected deck; empty slots give none.
std::vector<const GameData*> PlacedDefinitions(BattleModeType battleModeType) {
    std::vector<const GameData*> placed;
    for (const auto& [slot, character] :
         UserCharacterDatabase::Inst().GetCurPlacedCharacters(battleModeType)) {
        if (!character) continue;
        // A character without a definition is skipped, so it covers neither a position nor an
        // element.
        if (const GameData* data = CharacterDatabaseStaticJson::Inst().FindOfIdx(character->idx))
            placed.push_back(data);
    }
    return placed;
}

}  // namespace

ActionResult CheckStageStart(BattleModeType battleModeType, const StageData* stageData) {
    if (!stageData) return ActionResult::Refused("스테이지 정보가 없어 시작할 수 없습니다.", false);
    const int deck = UserBattleModeDatabase::Inst().GetSelectedDeckNum(battleModeType);
    // A deck number out of range also counts as empty and is refused here, before
    // PlacedDefinitions would index the decks with it and throw.
    if (UserCharacterDatabase::Inst().IsEmptyDeck(deck))
        return ActionResult::Refused("캐릭터가 배치되어있지 않아 시작할 수 없습니다.", false);
    if (battleModeType == BattleModeType::SpiritEarth) {
        // A set, because only coverage counts: with six slots and five required positions, a full
        // deck has room for one repeat.
        std::set<BattlePositionType> positions;
        for (const GameData* data : PlacedDefinitions(battleModeType))
            positions.insert(data->battlePositionType);
        for (BattlePositionType needed :
             {BattlePositionType::Dealer, BattlePositionType::Debuffer, BattlePositionType::Supporter,
              BattlePositionType::Tanker, BattlePositionType::Multi}) {
            if (!positions.contains(needed))
                return ActionResult::Refused(
                    "정령계는 딜러, 디버퍼, 서포터, 탱커, 멀티 포지션의 캐릭터가 최소 1개씩 배치되어야 "
                    "진행할 수 "
                    "있습니다.",
                    true);
        }
    }
    if (battleModeType == BattleModeType::Devildom) {
        // FIRE, FIRE, WATER, FOREST, LIGHT, DARK passes; with a second LIGHT in place of DARK the
        // deck is refused.
        std::set<ElementType> elements;
        for (const GameData* data : PlacedDefinitions(battleModeType))
            elements.insert(data->elementType);
        for (ElementType needed : {ElementType::FIRE, ElementType::WATER, ElementType::FOREST,
                                   ElementType::LIGHT, ElementType::DARK}) {
            if (!elements.contains(needed))
                return ActionResult::Refused(
                    "마계는 불, 물, 풀, 빛, 암 속성의 캐릭터가 최소 1개씩 배치되어야 진행할 수 있습니다.",
                    true);
        }
    }
    return ActionResult::Done();
}

}  // namespace ravenmark
