#include "game/startup/GameScene.h"

#include "game/startup/BattleWiring.h"
#include "game/startup/DataTableWiring.h"
#include "game/startup/InventoryScreensWiring.h"
#include "game/startup/PlayerDataWiring.h"
#include "game/startup/PresentationWiring.h"
#include "game/startup/RosterWiring.h"
#include "platform/UiElements.h"

namespace ravenmark {

void InstallGameWiring() {
    InstallPresentationWiring();
    InstallDataTableWiring();
    InstallPlayerDataWiring();
    InstallBattleWiring();
    InstallInventoryScreensWiring();
    // The tables, databases and screens register here as they are built.
}

MainSystem* BuildGameScene(Engine& engine) {
    Scene& scene = engine.scene();
    scene.CreateObject("Main Camera")->AddComponent<Camera>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectLayout>()->Stretch();
    // The loading screen must exist before the start-up driver wakes: it opens it at once.
    BuildInterfaceViews(canvas);
    BuildBattleSystems(engine, canvas);
    BuildRosterScreens(canvas);
    BuildInventoryScreens(canvas);
    BuildInventoryPopups(canvas);
    GameObject* system = scene.CreateObject("System");
    BuildPresentationSystems(system);
    BuildPlayerSystems(system);
    return system->AddComponent<MainSystem>();
}

}  // namespace ravenmark
