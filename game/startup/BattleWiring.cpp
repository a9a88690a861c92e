#include "game/startup/BattleWiring.h"

#include "battle/BattleRewards.h"
#include "battle/BattleScene.h"
#include "battle/behaviours/BaseItem.h"
#include "battle/behaviours/SkillLibrary.h"
#include "player/GoogleServiceSystem.h"
#include "screens/battle/BattleFieldDisplay.h"
#include "screens/battle/BattleResultView.h"
#include "screens/battle/EffectResources.h"
#include "screens/battle/InventoryPopup.h"
#include "screens/battle/TurnOnBehaviourView.h"

namespace ravenmark {

void InstallBattleWiring() {
    InstallCombatantFactory();
    // Every battle posts the total of cleared stages.
    battle_rewards::onPostLeaderboardScore = {[](int64_t point) {
        if (GoogleServiceSystem* services = GoogleServiceSystem::Inst()) {
            services->PostLeaderboardScore(services->leaderboardId, point);
        }
    }};
    // The item pop-up follows what a used item leaves behind.
    BaseItem::onItemUsed = [](BaseItem&, bool stillHeld) {
        TurnOnBehaviourView* panel = TurnOnBehaviourView::Inst();
        InventoryPopup* popup = panel ? panel->inventoryPopup : nullptr;
        if (!popup) return;
        if (stillHeld) {
            popup->RefreshSelectedEntry();
        } else {
            popup->isDirty = true;
        }
    };
}

BattleModeView* BuildBattleSystems(Engine& engine, GameObject* canvas) {
    engine.scene().CreateObject("EffectResources")->AddComponent<EffectResources>()->LoadFromContent();
    BattleModeView* battle = BuildBattleScene(engine.scene(), canvas);
    TurnOnBehaviourView::Build(*battle);
    BattleFieldDisplay::Build(*battle);
    // The battle's interface lies under every pop-up (the quit question, notices), just over
    // the backdrop; the result screen, made after, draws over it.
    if (GameObject* backdrop = canvas->Find("BackView"); backdrop && battle->rootUiView)
        battle->rootUiView->SetSiblingIndex(backdrop->GetSiblingIndex() + 1);
    BattleResultView* result = canvas->CreateChild("BattleResultView")->AddComponent<BattleResultView>();
    result->Attach(*battle);
    return battle;
}

}  // namespace ravenmark
