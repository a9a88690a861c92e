/*
 * Builds a combatant's heads-up display and keeps its status icons in line. Build creates the
 * bars, the level text and an icon row holding one hidden icon, which later serves as the template
 * for new ones. The row places whichever of its children are active on each update, so showing or
 * hiding an icon is enough to close or open its gap.
 */
#include "screens/battle/HUDView.h"

#include "screens/battle/EffectIcon.h"

namespace ravenmark {
namespace {

// Bars are of the Filled type so that a part of their width can be shown. At 10 pixels tall, or
// 0.1 units, rows 0.12 units apart leave a narrow gap.
Image* Bar(GameObject* parent, const char* name, Color color, float y) {
    GameObject* object = parent->CreateChild(name);
    object->transform().localPosition = {0, y, 0};
    Image* image = object->AddComponent<Image>();
    image->sprite = "HudBar";
    image->type = Image::Type::Filled;
    image->color = color;
    RectLayout* layout = object->AddComponent<RectLayout>();
    layout->SetSize({120, 10});
    return image;
}

// A child with a fixed pixel size and the wanted component, placed by an offset in world units.
template <typename T>
T* Sized(GameObject* parent, const char* name, Vector2 size, Vector3 position) {
    GameObject* part = parent->CreateChild(name);
    part->transform().localPosition = position;
    part->AddComponent<RectLayout>()->SetSize(size);
    return part->AddComponent<T>();
}

}  // namespace

void IconRow::Update(float) {
    // Shown icons line up from the left, in their order in the row.
    float x = 0.0f;
    // Hidden children take no room: with the middle one of three icons hidden, the others stand at
    // 0 and 0.28. The hidden template is passed over in the same way.
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        child->transform().localPosition = {x, 0, 0};
        x += spacing;
    }
}

// The display sits in the world beside its combatant: offsets are world units, sizes
// canvas pixels at 100 to a unit.
HUDView* HUDView::Build(GameObject* parent, const std::string& name) {
    GameObject* root = parent->CreateChild(name);
    root->AddComponent<RectLayout>()->SetSize({130, 60});
    HUDView* hud = root->AddComponent<HUDView>();
    // The backing is switched to Simple so that it is drawn whole, whatever the health bar in
    // front of it shows.
    Bar(root, "HpBack", Color{0.08f, 0.08f, 0.1f, 0.8f}, 0)->type = Image::Type::Simple;
    hud->hpBarImage = Bar(root, "HpBar", Color{0.85f, 0.2f, 0.2f, 1}, 0);
    // Shares the health bar's position and is created after it, so the shield draws over the
    // health.
    hud->shieldBarImage = Bar(root, "ShieldBar", Color{0.8f, 0.8f, 0.85f, 1}, 0);
    hud->mpBarImage = Bar(root, "MpBar", Color{0.25f, 0.45f, 0.95f, 1}, -0.12f);
    hud->spdBarImage = Bar(root, "SpdBar", Color{0.95f, 0.8f, 0.2f, 1}, -0.24f);
    GameObject* level = root->CreateChild("LevelText");
    level->transform().localPosition = {-0.85f, -0.1f, 0};
    hud->levelText = level->AddComponent<Text>();
    hud->levelText->fontSize = 18;
    hud->effectIconsRootTrans = root->CreateChild("EffectIcons");
    hud->effectIconsRootTrans->transform().localPosition = {0, 0.22f, 0};
    hud->effectIconsRootTrans->AddComponent<IconRow>();
    GameObject* icon = hud->effectIconsRootTrans->CreateChild("EffectIcon");
    icon->AddComponent<RectLayout>()->SetSize({26, 26});
    icon->AddComponent<Image>()->color = Color::Clear();
    // The names must match those EffectIcon looks up. BuildParts then finds these four and adds
    // nothing, and they keep the sizes and positions given here.
    Sized<Image>(icon, "Outline", {26, 26}, {0, 0, 0});
    Sized<Image>(icon, "Picture", {22, 22}, {0, 0, 0});
    Sized<Text>(icon, "TurnText", {20, 14}, {-0.08f, -0.09f, 0})->fontSize = 12;
    Sized<Text>(icon, "CountText", {20, 14}, {0.08f, -0.09f, 0})->fontSize = 12;
    EffectIcon::BuildParts(icon);
    hud->effectIconObj = icon;
    hud->effectIconObj->SetActive(false);
    return hud;
}

}  // namespace ravenmark
