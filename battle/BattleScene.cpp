#include "battle/BattleScene.h"

#include <string>

#include "battle/BattleModeView.h"

namespace ravenmark {
namespace {

GameObject* Anchor(GameObject* parent, const std::string& name, Vector3 position) {
    GameObject* anchor = parent->CreateChild(name);
    anchor->transform().localPosition = position;
    return anchor;
}

// Slot i of a side: three rows, the front column first (slots 0-2), then the back.
Vector3 SlotPosition(int slot, bool ally) {
    // The integer division comes before the cast, so it yields a whole column. Slot 4 is column 1,
    // row 1: x = 2.2 + 2.2 + 0.35 = 4.75 and y = 1.6 - 1.9 = -0.3, with x negated for an ally. The
    // 0.35 moves each lower row further outward.
    const float column = static_cast<float>(slot / 3);
    const float row = static_cast<float>(slot % 3);
    const float x = 2.2f + column * 2.2f + row * 0.35f;
    return {ally ? -x : x, 1.6f - row * 1.9f, 0};
}

}  // namespace

BattleModeView* BuildBattleScene(Scene& scene, GameObject* canvas) {
    GameObject* holder = scene.CreateObject("BattleModeView");
    holder->SetActive(false);  // the references are set before the controller wakes
    BattleModeView* battle = holder->AddComponent<BattleModeView>();

    GameObject* field = holder->CreateChild("BattleField");
    battle->rootView = field;
    for (int slot = 0; slot < 6; ++slot) {
        battle->playerPositions.push_back(
            Anchor(field, "PlayerPos" + std::to_string(slot), SlotPosition(slot, true)));
        battle->enemyPositions.push_back(
            Anchor(field, "EnemyPos" + std::to_string(slot), SlotPosition(slot, false)));
    }
    battle->allyCenterTrans = Anchor(field, "AllyCenter", {-3.5f, -0.3f, 0});
    battle->enemyCenterTrans = Anchor(field, "EnemyCenter", {3.5f, -0.3f, 0});
    battle->centerTrans = Anchor(field, "Center", {0, -0.3f, 0});

    // The heads-up displays sit in the world beside their combatants: the back
    // root under the dimming of a manual turn (the field's display puts it
    // between them), the forward root over it.
    battle->hudBackRoot = field->CreateChild("HudBackRoot");
    battle->hudForwardRoot = field->CreateChild("HudForwardRoot");

    GameObject* ui = canvas ? canvas->CreateChild("BattleUI") : field->CreateChild("BattleUI");
    RectLayout* uiLayout = ui->AddComponent<RectLayout>();
    uiLayout->Stretch();
    battle->rootUiView = ui;
    // Authored hidden: the stage selection shows the field when a battle starts.
    field->SetActive(false);
    if (canvas) ui->SetActive(false);
    holder->SetActive(true);
    return battle;
}

}  // namespace ravenmark
