#include "battle/BattleScene.h"

#include <string>

#include "battle/BattleModeView.h"

namespace ravenmark {
namespace {

// The front columns' heads-up displays end some 170 canvas pixels either side of the centre.
constexpr float kUseSkillBannerWidth = 320;

GameObject* Anchor(GameObject* parent, const std::string& name, Vector3 position) {
    GameObject* anchor = parent->CreateChild(name);
    anchor->transform().localPosition = position;
    return anchor;
}

Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
            int fontSize) {
    GameObject* object = parent->CreateChild(name);
    RectLayout* layout = object->AddComponent<RectLayout>();
    layout->anchorMin = layout->anchorMax = anchor;
    layout->offsetMin = offset - size * 0.5f;
    layout->offsetMax = offset + size * 0.5f;
    Text* text = object->AddComponent<Text>();
    text->fontSize = fontSize;
    return text;
}

Button* LabelledButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset) {
    Text* label = Label(parent, name, anchor, offset, {150, 90}, 26);
    GameObject* object = label->gameObject();
    Image* image = object->AddComponent<Image>();
    image->sprite = "ButtonBack";
    image->color = Color{0.12f, 0.12f, 0.16f, 0.85f};
    label->color = Color::White();
    return object->AddComponent<Button>();
}

// Slot i of a side: three rows, the front column first (slots 0-2), then the back.
Vector3 SlotPosition(int slot, bool ally) {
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
    battle->stageText = Label(ui, "StageText", {0.5f, 1}, {-260, -40}, {300, 50}, 32);
    battle->waveText = Label(ui, "WaveText", {0.5f, 1}, {0, -40}, {260, 50}, 32);
    battle->turnText = Label(ui, "TurnText", {0.5f, 1}, {300, -40}, {360, 50}, 26);
    battle->itemCountText = Label(ui, "ItemCountText", {0.5f, 1}, {300, -80}, {360, 40}, 22);
    battle->autoButton = LabelledButton(ui, "AutoButton", {1, 0}, {-260, 70});
    battle->speedx2Button = LabelledButton(ui, "Speedx2Button", {1, 0}, {-90, 70});
    battle->autoButton->AddListener([battle] { battle->ButtonAutoOnOff(); });
    battle->speedx2Button->AddListener([battle] { battle->ButtonSpeedx2(); });

    // The use-skill banner keeps to the gap between the two front columns, clear of
    // the front combatants' heads-up displays and their status icons.
    GameObject* banner = ui->CreateChild("UseSkillInfo");
    RectLayout* bannerLayout = banner->AddComponent<RectLayout>();
    bannerLayout->anchorMin = bannerLayout->anchorMax = {0.5f, 1};
    bannerLayout->offsetMin = {-kUseSkillBannerWidth * 0.5f, -160};
    bannerLayout->offsetMax = {kUseSkillBannerWidth * 0.5f, -100};
    banner->AddComponent<Image>()->color = Color{0, 0, 0, 0.55f};
    battle->useSkillInfoRoot = banner;
    GameObject* icon = banner->CreateChild("Icon");
    RectLayout* iconLayout = icon->AddComponent<RectLayout>();
    iconLayout->anchorMin = iconLayout->anchorMax = {0, 0.5f};
    iconLayout->offsetMin = {10, -25};
    iconLayout->offsetMax = {60, 25};
    battle->useSkillIcon = icon->AddComponent<Image>();
    battle->useSkillText = Label(banner, "Name", {0.5f, 0.5f}, {30, 0}, {kUseSkillBannerWidth - 80, 50}, 26);

    // Authored hidden: the stage selection shows the field when a battle starts.
    field->SetActive(false);
    if (canvas) ui->SetActive(false);
    banner->SetActive(false);
    holder->SetActive(true);
    return battle;
}

}  // namespace ravenmark
