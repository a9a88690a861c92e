/*
 * Thin entry points into the battle code: one installs the combatant factory, the other builds the
 * battle in the engine's scene.
 */
#include "foundation/startup/BattleWiring.h"

#include "battle/BattleScene.h"
#include "battle/behaviours/SkillLibrary.h"

namespace ravenmark {

void InstallBattleWiring() {
    InstallCombatantFactory();
}

BattleModeView* BuildBattleSystems(Engine& engine, GameObject* canvas) {
    return BuildBattleScene(engine.scene(), canvas);
}

}  // namespace ravenmark
