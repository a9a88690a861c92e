/*
 * Builds a battle scene on the caller's engine, services first, then the battle, its display and
 * the active root view.
 */
#include "bench/ShownField.h"

#include "battle/BattleScene.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/ObjectPool.h"
#include "foundation/presentation/SoundSystem.h"

namespace ravenmark {

ShownField BuildShownField(HeadlessEngine& engine) {
    GameObject* services = engine.scene().CreateObject("Services");
    services->AddComponent<ObjectPool>();
    services->AddComponent<ColorSystem>();
    services->AddComponent<SoundSystem>();
    ShownField field;
    field.battle = BuildBattleScene(engine.scene());
    // The display is built from the battle, so the battle scene has to exist first.
    field.display = BattleFieldDisplay::Build(*field.battle);
    field.battle->rootView->SetActive(true);
    engine.Run(1);
    return field;
}

}  // namespace ravenmark
