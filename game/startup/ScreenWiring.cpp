#include "game/startup/ScreenWiring.h"

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "foundation/ILateStart.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"
#include "game/startup/MainSystem.h"
#include "platform/SpriteNames.h"
#include "screens/battle/BattleResultView.h"
#include "screens/home/HomeView.h"
#include "screens/loot/LootNamePopup.h"
#include "screens/settings/SettingView.h"
#include "screens/stages/BattleSelectView.h"
#include "screens/stages/BattleStageSelectView.h"

namespace ravenmark {
namespace {

// A tab view of the home screen, shown by the tab the settings give it.
template <typename View>
View* AddTabView(HomeView* home, const char* viewName) {
    View* view = home->tabViewRoot->CreateChild(viewName)->AddComponent<View>();
    home->AddTabView(viewName, view);
    return view;
}

// A character's icon is its figure: the drawn art shapes it by role, element and grade. The
// sprite service is a scene component, so every start-up (a scene reload too) names them anew.
class CharacterFigureIcons final : public ComponentOf<CharacterFigureIcons>, public ILateStart {
  public:
    void LateStart() override {
        SpriteSystem* sprites = SpriteSystem::Inst();
        if (!sprites) return;
        for (const GameData& character : CharacterDatabaseStaticJson::Inst().characters) {
            sprites->pointIconsAtlas.sprites[std::to_string(character.idx)] =
                FigureSpriteName(BattlePositionTypeName(character.battlePositionType),
                                 ElementTypeName(character.elementType), GradeTypeName(character.gradeType));
        }
    }
};

void OpenHome() {
    if (HomeView* home = HomeView::Inst()) home->OpenHomeView();
}

}  // namespace

void InstallScreenWiring() {
    MainSystem::Steps().openHome = OpenHome;
}

void BuildScreenSystems(GameObject* systemRoot) {
    systemRoot->CreateChild("CharacterFigureIcons")->AddComponent<CharacterFigureIcons>();
}

void BuildProgressionScreens(GameObject* canvas, BattleResultView* result) {
    GameObject* homeObject = canvas->CreateChild("HomeView");
    HomeView* home = homeObject->AddComponent<HomeView>();
    homeObject->SetSiblingIndex(1);  // over the back plate, under every pop-up and the battle
    AddTabView<BattleSelectView>(home, "BattleSelectView");
    AddTabView<SettingView>(home, "SettingView");
    home->screenRoot->CreateChild("BattleStageSelectView")->AddComponent<BattleStageSelectView>();
    canvas->CreateChild("LootNamePopup")->AddComponent<LootNamePopup>();

    if (!result) return;
    // Leaving a battle: the home screen opens with its back bar (OpenHomeView switches it).
    result->openHome = OpenHome;
    result->openStages = [](int modeButtonNum) {
        if (BattleSelectView* modes = BattleSelectView::Inst()) modes->ButtonSelectBattleMode(modeButtonNum);
    };
    result->refreshAllMoneys = [] {
        if (HomeView* home = HomeView::Inst()) home->RefreshAllMoneys();
    };
}

}  // namespace ravenmark
