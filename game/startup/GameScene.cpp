#include "game/startup/GameScene.h"

#include "foundation/DataBaseRoot.h"
#include "game/startup/BattleWiring.h"
#include "game/startup/BookWiring.h"
#include "game/startup/DataTableWiring.h"
#include "game/startup/InventoryScreensWiring.h"
#include "game/startup/PlayerDataWiring.h"
#include "game/startup/PresentationWiring.h"
#include "game/startup/RosterWiring.h"
#include "game/startup/ScreenWiring.h"
#include "game/startup/ShopWiring.h"
#include "platform/UiElements.h"
#include "screens/battle/BattleResultView.h"
#include "screens/equipment/EquipmentView.h"
#include "screens/home/HomeView.h"
#include "screens/items/ItemInfoView.h"
#include "screens/relics/RelicInfoView.h"

namespace ravenmark {

void InstallGameWiring() {
    InstallPresentationWiring();
    InstallDataTableWiring();
    InstallPlayerDataWiring();
    InstallBattleWiring();
    InstallInventoryScreensWiring();
    InstallScreenWiring();
    // The tables, databases and screens register here as they are built.
}

MainSystem* BuildGameScene(Engine& engine) {
    Scene& scene = engine.scene();
    scene.CreateObject("Main Camera")->AddComponent<Camera>();
    // The services first: the screens built below take their icons and colours from them.
    GameObject* system = scene.CreateObject("System");
    BuildPresentationSystems(system);
    BuildPlayerSystems(system);
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectLayout>()->Stretch();
    // The loading screen must exist before the start-up driver wakes: it opens it at once.
    BuildInterfaceViews(canvas);
    BuildBattleSystems(engine, canvas);
    BuildProgressionScreens(canvas, BattleResultView::Inst());
    // Tab views live in the home screen's band between its bars; each shows its tab once added.
    HomeView* home = HomeView::Inst();
    BuildInventoryScreens(home->tabViewRoot);
    home->AddTabView("EquipmentView", EquipmentView::Inst());
    home->AddTabView("ItemInfoView", ItemInfoView::Inst());
    home->AddTabView("RelicInfoView", RelicInfoView::Inst());
    BuildRosterScreens(canvas, *home);
    BuildBookScreen(*home);
    BuildInventoryPopups(canvas);
    LinkInventoryScreens();
    RaiseInterfaceViews(canvas);
    BuildScreenSystems(system);
    BuildShopScreens(canvas, *home, BattleResultView::Inst());
    return system->AddComponent<MainSystem>();
}

MainSystem* StartGameScene(Engine& engine, std::function<void(MainSystem&)> afterBuild) {
    auto build = [&engine, afterBuild = std::move(afterBuild)] {
        MainSystem* main = BuildGameScene(engine);
        if (afterBuild) afterBuild(*main);
        return main;
    };
    // The old scene is gone when the reload builds the new one: the databases it read and a cloud
    // load or this start-up replaced are freed then, so reloads do not pile them up.
    engine.onReloadScene = [build] {
        DataBaseRoot::ReleaseRetiredUserData();
        build();
    };
    return build();
}

}  // namespace ravenmark
