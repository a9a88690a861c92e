/*
 * Builds a fixed, script-free battle picture out of scene objects and hands the moving ones to a
 * single component that animates them. The builder fills that component's lists while it creates
 * the objects; from then on its update derives each position, scale, fill and text from the total
 * elapsed time, so nothing drifts and equal elapsed times give equal pictures. The order of the
 * combatant list ties it together: 0 to 5 stand on the left, 6 to 11 on the right, and bullets,
 * explosions, statuses, lines and floating texts pick their places by those indices.
 */
#include "game/BenchBattlefield.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/SpriteNames.h"
#include "platform/UiElements.h"

namespace ravenmark {
namespace {

constexpr float kPi = 3.14159265f;
constexpr const char* kRoles[] = {"Tanker", "Dealer", "Supporter", "Debuffer", "Multi", "Dealer"};
constexpr const char* kElements[] = {"FIRE", "WATER", "FOREST", "LIGHT", "DARK", "NORMAL"};
constexpr const char* kGrades[] = {"S", "A", "SS", "B", "SSS", "S"};

// Moves the battlefield's pieces by the scaled clock, so every frame has something new to draw.
class BattlefieldMotion final : public ComponentOf<BattlefieldMotion> {
  public:
    // The pointers refer to objects in the scene. The home position stays fixed, since the bobbing
    // is added to it anew each frame.
    struct Combatant {
        GameObject* figure;
        Vector3 home;
        Image* gauge;
        // Shifts the sine waves so that the combatants do not move in step.
        float phase;
    };
    std::vector<Combatant> combatants;
    std::vector<GameObject*> bullets, explosions, floaters;
    // Update uses this and the turn text without a null check, so both must be set before the
    // first frame.
    LineRenderer* beam = nullptr;
    Text* turnText = nullptr;
    float elapsed = 0;

    void Update(float dt) override {
        elapsed += dt;
        for (Combatant& c : combatants) {
            // Three radians a second makes one bob take about 2.1 seconds.
            c.figure->transform().localPosition =
                c.home + Vector3{0, 0.06f * std::sin(elapsed * 3 + c.phase), 0};
            // The sine term runs from 0 to 2, so the gauge swings between 0.35 and 0.95.
            c.gauge->fillAmount = 0.35f + 0.3f * (1 + std::sin(elapsed * 0.7f + c.phase));
        }
        for (size_t i = 0; i < bullets.size(); ++i) {
            // The fraction of the flight done: it restarts about every 0.83 seconds, and each
            // bullet runs a third of a flight ahead of the one before.
            const float k = std::fmod(elapsed * 1.2f + static_cast<float>(i) * 0.33f, 1.0f);
            // Bullets 0 to 3 leave combatants 0 to 3 and head for 6, 8, 10 and 6 again. The list
            // must therefore hold all twelve.
            const Vector3 from = combatants[i].home, to = combatants[6 + (i * 2) % 6].home;
            // The sine lifts the straight path into an arc: nothing at either end, 1.2 units
            // halfway.
            bullets[i]->transform().localPosition =
                Vector3::Lerp(from, to, k) + Vector3{0, std::sin(k * kPi) * 1.2f, 0};
        }
        for (size_t i = 0; i < explosions.size(); ++i) {
            // Pulses between 0.6 and 1.1 times the full size.
            const float s = 0.6f + 0.5f * std::fabs(std::sin(elapsed * 2 + static_cast<float>(i)));
            explosions[i]->transform().localScale = {s, s, 1};
        }
        for (size_t i = 0; i < floaters.size(); ++i) {
            const float k = std::fmod(elapsed * 0.8f + static_cast<float>(i) * 0.25f, 1.0f);
            // Local to the anchor object above it, which holds the place on the canvas; the text
            // climbs 120 pixels in 1.25 seconds and starts over.
            floaters[i]->transform().localPosition = {0, 120 * k, 0};
            // The square keeps the text readable for longer: halfway up alpha is still 0.75, and
            // it reaches 0 near the top.
            if (Text* t = floaters[i]->GetComponent<Text>()) t->color.a = 1 - k * k;
        }
        beam->textureOffset = elapsed * 2;
        // The turn starts at 3 and rises every four seconds: at 8.5 seconds it is 3 + 8 / 4 = 5.
        turnText->text =
            "턴 <color=#FFD447>" + std::to_string(3 + static_cast<int>(elapsed) / 4) + "</color> / 30";
    }
};

GameObject* Sprite(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                   Vector3 at, Vector2 size, const char* layer, bool flip = false) {
    GameObject* o = scene.CreateObject(name, parent);
    o->transform().localPosition = at;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->size = size;
    r->sortingLayerName = layer;
    r->flipX = flip;
    return o;
}

// Both anchors are the same point, so the size is fixed and the center is an offset from that
// point. A center of (260, 0) with size (480, 80) gives offsets from (20, -40) to (500, 40).
RectLayout* Place(GameObject* o, Vector2 anchor, Vector2 center, Vector2 size) {
    auto* r = o->AddComponent<RectLayout>();
    r->anchorMin = r->anchorMax = anchor;
    r->offsetMin = center - size * 0.5f;
    r->offsetMax = center + size * 0.5f;
    return r;
}

Text* Label(Scene& scene, GameObject* parent, const std::string& text, Vector2 anchor, Vector2 center,
            Vector2 size, int fontSize) {
    GameObject* o = scene.CreateObject("Text", parent);
    Place(o, anchor, center, size);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

// Canvas pixels (from the bottom left) of a world point seen by a camera of size 5 at the origin.
Vector2 CanvasOf(Vector3 world) {
    // Ten world units fill the height of 1080, so one unit is 108 pixels and the world point (1,
    // -1) lands on (1068, 432).
    const float ppu = 1080.0f / 10.0f;
    return {960 + world.x * ppu, 540 + world.y * ppu};
}

}  // namespace

void BuildBenchBattlefield(Engine& engine) {
    Scene& scene = engine.scene();
    engine.time().targetFrameRate = 60;
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
    camera->backgroundColor = {0.05f, 0.05f, 0.08f, 1};
    GameObject* field = scene.CreateObject("BattleField");
    // At 108 pixels a unit, a 1920 x 1080 view is 17.78 by 10 units, which this size just covers.
    Sprite(scene, field, "Back_2 - 1", BackgroundSpriteName(2), {0, 0, 0}, {17.8f, 10}, "Background");

    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectLayout>()->Stretch();
    auto* motion = field->AddComponent<BattlefieldMotion>();

    for (int i = 0; i < 12; ++i) {
        const bool ally = i < 6;
        const int slot = i % 6;
        // Each side has two columns of three, the second 2 units further out, and each lower row
        // is shifted outward by 0.35. Slot 4 is column 1, row 1: 2.2 + 2.0 + 0.35 = 4.55, negative
        // for the left side.
        const float x = (ally ? -1.0f : 1.0f) *
                        (2.2f + static_cast<float>(slot / 3) * 2.0f + static_cast<float>(slot % 3) * 0.35f);
        const float y = 1.0f - static_cast<float>(slot % 3) * 1.6f;
        // The right side takes its roles three places on, and stepping by 5 modulo 6 visits the
        // elements as 0, 5, 4, 3, 2, 1, so each side shows all six.
        const std::string sprite =
            FigureSpriteName(kRoles[(slot + (ally ? 0 : 3)) % 6], kElements[(i * 5) % 6], kGrades[i % 6]);
        GameObject* figure =
            Sprite(scene, field, "Character", sprite, {x, y, 0}, {1.7f, 1.7f}, "Default", !ally);
        // Lower rows get the higher order.
        figure->GetComponent<SpriteRenderer>()->sortingOrder = slot % 3;
        // The heads-up display: a gauge over a dark track, in the canvas above the figure.
        GameObject* hud = scene.CreateObject("HUD", canvasObject);
        // Placed once from the home position, so the gauge stays still while its figure bobs.
        Place(hud, {0, 0}, CanvasOf({x, y + 1.05f, 0}), {130, 16});
        hud->AddComponent<Image>()->color = {0.08f, 0.08f, 0.1f, 0.85f};
        GameObject* bar = scene.CreateObject("Hp", hud);
        bar->AddComponent<RectLayout>()->Stretch();
        auto* gauge = bar->AddComponent<Image>();
        gauge->type = Image::Type::Filled;
        gauge->color = ally ? Color{0.3f, 0.85f, 0.4f, 1} : Color{0.9f, 0.3f, 0.3f, 1};
        // Appended in loop order, which is what makes index 6 the first combatant on the right.
        motion->combatants.push_back({figure, {x, y, 0}, gauge, static_cast<float>(i)});
    }
    for (int i = 0; i < 4; ++i)
        motion->bullets.push_back(Sprite(scene, field, "Bullet", EffectSpriteName("Bullet", kElements[i]), {},
                                         {0.9f, 0.45f}, "Effect"));
    for (int i = 0; i < 3; ++i) {
        // Explosions sit on combatants 6, 8 and 10, with elements 0, 2 and 4.
        const Vector3 at = motion->combatants[6 + i * 2].home;
        motion->explosions.push_back(Sprite(scene, field, "Explosion",
                                            EffectSpriteName("Explosion", kElements[i * 2]), at, {1.6f, 1.6f},
                                            "Effect"));
    }
    const char* kept[] = {"Shield", "Stun", "Burn", "Buff", "Debuff", "Poison"};
    for (int i = 0; i < 6; ++i) {
        // Every second combatant gets one status, alternately at its center and 0.9 above. It
        // hangs on the field, not on the figure, so it does not bob.
        const Vector3 at = motion->combatants[i * 2].home + Vector3{0, i % 2 ? 0.9f : 0.0f, 0};
        Sprite(scene, field, "Status", EffectSpriteName(kept[i]), at,
               i == 0 ? Vector2{1.8f, 1.8f} : Vector2{0.6f, 0.6f}, "Effect");
    }
    GameObject* beamObject = scene.CreateObject("Beam", field);
    motion->beam = beamObject->AddComponent<LineRenderer>();
    motion->beam->start = motion->combatants[1].home;
    motion->beam->end = motion->combatants[10].home;
    motion->beam->width = 0.35f;
    motion->beam->texture = "Beam_LIGHT";
    // Kept out of the motion component, which scrolls only the beam's texture.
    auto* chain = scene.CreateObject("Chain", field)->AddComponent<LineRenderer>();
    chain->start = motion->combatants[7].home;
    chain->end = motion->combatants[9].home;
    chain->width = 0.3f;
    chain->texture = "Chain_WATER";

    const char* damages[] = {"<color=#FF5A4A>-1,284</color>", "<color=#FFD447>-3,912 치명타!</color>",
                             "<color=#6AF27A>+640</color>", "<color=#B8C4D6>회피</color>"};
    for (int i = 0; i < 4; ++i) {
        // Two objects for each text: this one fixes the place over combatants 6 to 9, and its
        // child is free to have its local position overwritten each frame.
        GameObject* anchor = scene.CreateObject("FloatingText", canvasObject);
        Place(anchor, {0, 0}, CanvasOf(motion->combatants[6 + i].home + Vector3{0, 0.4f, 0}), {320, 60});
        GameObject* floater = scene.CreateObject("Text", anchor);
        floater->AddComponent<RectLayout>()->Stretch();
        floater->AddComponent<Text>()->text = damages[i];
        floater->GetComponent<Text>()->fontSize = 40;
        motion->floaters.push_back(floater);
    }
    // The top bar and the command panel, as the battle screen lays them out.
    GameObject* top = scene.CreateObject("TopBar", canvasObject);
    auto* topLayout = top->AddComponent<RectLayout>();
    // Anchored to both top corners, so the bar follows the canvas width and hangs 100 pixels down
    // from the top edge.
    topLayout->anchorMin = {0, 1};
    topLayout->anchorMax = {1, 1};
    topLayout->offsetMin = {0, -100};
    topLayout->offsetMax = {0, 0};
    top->AddComponent<Image>()->color = {0, 0, 0, 0.45f};
    // Empty until the first update writes the turn.
    motion->turnText = Label(scene, top, "", {0.5f, 0.5f}, {0, 0}, {400, 80}, 44);
    Label(scene, top, "모험 1-3  웨이브 <color=#8FD3FF>2</color>/3", {0, 0.5f}, {260, 0}, {480, 80}, 36);
    GameObject* panel = scene.CreateObject("CommandPanel", canvasObject);
    Place(panel, {0.5f, 0}, {0, 110}, {1100, 170});
    panel->AddComponent<Image>()->color = {0.06f, 0.07f, 0.12f, 0.8f};
    const char* skills[] = {"Skill:Slash", "Skill:Flame", "Skill:Guard", "Item:Potion"};
    for (int i = 0; i < 4; ++i) {
        GameObject* b = scene.CreateObject("SkillButton", panel);
        // The centers are -390, -130, 130 and 390, which leaves gaps of 60 between buttons 200
        // wide.
        Place(b, {0.5f, 0.5f}, {-390.0f + 260.0f * i, 10}, {200, 130});
        b->AddComponent<Image>()->sprite = skills[i];
        b->AddComponent<Button>();
    }
}

}  // namespace ravenmark
