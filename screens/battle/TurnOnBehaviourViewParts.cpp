// The command panel's scene parts, made in code when the scene does not hold them.
#include "screens/battle/InventoryPopup.h"
#include "screens/battle/TurnOnBehaviourView.h"

namespace ravenmark {
namespace {

GameObject* Area(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* object = parent->CreateChild(name);
    RectLayout* layout = object->AddComponent<RectLayout>();
    layout->offsetMin = centre - size * 0.5f;
    layout->offsetMax = centre + size * 0.5f;
    return object;
}

Text* Label(GameObject* parent, const std::string& name, Vector2 at, int fontSize = 26) {
    Text* text = Area(parent, name, at, {360, 36})->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleLeft;
    return text;
}

// A left-aligned line whose box starts at `left` and is `width` wide, so it
// never reaches past its column.
Text* Line(GameObject* parent, const std::string& name, float left, float y, float width, int fontSize) {
    Text* text = Label(parent, name, {left + width * 0.5f, y}, fontSize);
    RectLayout* layout = text->gameObject()->GetComponent<RectLayout>();
    layout->offsetMin = {left, y - fontSize * 0.75f};
    layout->offsetMax = {left + width, y + fontSize * 0.75f};
    return text;
}

// A dimmed card behind an information area, so its texts read over the field.
void Backdrop(GameObject* area) {
    Image* card = area->AddComponent<Image>();
    card->sprite = "UI:Panel";
    card->color = Color{0.06f, 0.07f, 0.1f, 0.82f};
}

Image* Picture(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    return Area(parent, name, at, size)->AddComponent<Image>();
}

}  // namespace

void TurnOnBehaviourView::BuildParts() {
    if (!rootView || characterInfoRoot) return;

    // The information card stands above the skill row at the screen's left
    // edge (the canvas is 1920 x 1080 about its centre): every line keeps
    // inside its 640 x 520, with a margin.
    characterInfoRoot = Area(rootView, "CharacterInfo", {-620, -100}, {640, 520});
    Backdrop(characterInfoRoot);
    CharacterInfo& c = characterInfo;
    c.portraitFrame = Picture(characterInfoRoot, "PortraitFrame", {-235, 185}, {130, 130});
    c.portrait = Picture(characterInfoRoot, "Portrait", {-235, 185}, {120, 120});
    c.nameText = Line(characterInfoRoot, "Name", -150, 225, 330, 32);
    c.elementText = Line(characterInfoRoot, "Element", -150, 185, 330, 26);
    c.roleFrame = Picture(characterInfoRoot, "RoleFrame", {255, 200}, {70, 70});
    c.roleIcon = Picture(characterInfoRoot, "RoleIcon", {255, 200}, {56, 56});
    c.placeText = Line(characterInfoRoot, "Place", -150, 145, 330, 26);
    c.levelText = Line(characterInfoRoot, "Level", -300, 95, 190, 26);
    c.upgradeText = Line(characterInfoRoot, "Upgrade", -95, 95, 170, 26);
    c.expText = Line(characterInfoRoot, "Exp", 90, 95, 210, 26);
    c.expBar = Picture(characterInfoRoot, "ExpBar", {0, 65}, {600, 12});
    c.expBar->type = Image::Type::Filled;
    c.hpText = Line(characterInfoRoot, "Hp", -300, 32, 300, 24);
    c.mpText = Line(characterInfoRoot, "Mp", -300, 2, 300, 24);
    c.shieldText = Line(characterInfoRoot, "Shield", -300, -28, 300, 24);
    // Two columns of stats and a third of element points, 24 pixels a row.
    c.statTexts.clear();
    for (int i = 0; i < kStatLineCount; ++i) {
        const float left = i % 2 == 0 ? -300.0f : -90.0f;
        const float y = -58.0f - 24.0f * static_cast<float>(i / 2);
        c.statTexts.push_back(Line(characterInfoRoot, "Stat" + std::to_string(i), left, y, 200, 20));
    }
    c.elementTexts.clear();
    for (int i = 0; i < kElementPointCount; ++i) {
        const float y = -58.0f - 24.0f * static_cast<float>(i);
        c.elementTexts.push_back(Line(characterInfoRoot, "Element" + std::to_string(i), 120, y, 180, 20));
    }

    behaviourListRoot = Area(rootView, "BehaviourList", {0, -440}, {700, 140});
    skillSlots.clear();
    for (int i = 0; i < kSkillSlotCount; ++i) {
        GameObject* slotObject =
            Area(behaviourListRoot, "Slot" + std::to_string(i), {-280.0f + 140.0f * i, 0}, {120, 120});
        SkillSlot slot;
        slot.button = slotObject->AddComponent<Button>();
        slot.icon = Picture(slotObject, "Icon", {0, 0}, {110, 110});
        slot.costText = Label(slotObject, "Cost", {0, -50}, 20);
        slot.costText->alignment = TextAnchor::MiddleCenter;  // under its own skill's icon
        // An unused slot is a dim empty cell.
        slot.emptyMark = Area(slotObject, "Empty", {0, 0}, {110, 110});
        Image* empty = slot.emptyMark->AddComponent<Image>();
        empty->sprite = "UI:Cell";
        empty->color = Color{1, 1, 1, 0.35f};
        skillSlots.push_back(slot);
    }

    behaviourInfoRoot = Area(rootView, "BehaviourInfo", {-620, -100}, {640, 520});
    Backdrop(behaviourInfoRoot);
    BehaviourInfo& b = behaviourInfo;
    b.elementImage = Picture(behaviourInfoRoot, "Element", {-240, 180}, {130, 130});
    b.icon = Picture(behaviourInfoRoot, "Icon", {-240, 180}, {120, 120});
    b.nameText = Label(behaviourInfoRoot, "Name", {0, 220}, 32);
    b.typeText = Label(behaviourInfoRoot, "Type", {0, 180});
    b.costText = Label(behaviourInfoRoot, "Cost", {0, 140});
    b.descriptionText = Label(behaviourInfoRoot, "Description", {0, 40});
    notEnoughCostText = Label(behaviourInfoRoot, "NotEnoughCost", {0, -120});
    notEnoughCostText->color = Color{1.0f, 0.42f, 0.42f, 1.0f};
    notEnoughCostText->gameObject()->AddComponent<Animation>()->AddClip("Twinkling", 0.6f);
    notTargetObj = Area(behaviourInfoRoot, "NotTarget", {0, -180}, {600, 40});
    notTargetObj->AddComponent<Text>()->text = "선택할 수 있는 대상이 없습니다.";
    passiveIsNotTargetingObj = Area(behaviourInfoRoot, "PassiveIsNotTargeting", {0, -180}, {600, 40});
    passiveIsNotTargetingObj->AddComponent<Text>()->text = "패시브 스킬은 대상을 선택해 사용하지 않습니다.";
    Area(behaviourInfoRoot, "ButtonCancel", {-150, -230}, {240, 70})
        ->AddComponent<Button>()
        ->AddListener([this] { OnBehaviourCancel(); });
    Area(rootView, "ButtonEndTurn", {820, -440}, {240, 90})->AddComponent<Button>()->AddListener([this] {
        ButtonEndTurn();
    });

    if (!inventoryPopup) {
        GameObject* popupObject = Area(rootView, "InventoryPopup", {620, -250}, {520, 520});
        inventoryPopup = popupObject->AddComponent<InventoryPopup>();
        inventoryPopup->rootView = Area(popupObject, "Root", {0, 0}, {520, 520});
        GameObject* scroll = Area(inventoryPopup->rootView, "ScrollView", {0, 0}, {500, 500});
        inventoryPopup->scrollView = scroll->AddComponent<ScrollRect>();
        inventoryPopup->scrollView->content = Area(scroll, "Content", {0, 0}, {500, 500});
        inventoryPopup->rootView->SetActive(false);
    }
    inventoryPopup->panel = this;

    // A new panel shows nothing until an ally's turn opens it.
    characterInfoRoot->SetActive(false);
    behaviourInfoRoot->SetActive(false);
    notTargetObj->SetActive(false);
    passiveIsNotTargetingObj->SetActive(false);
    notEnoughCostText->gameObject()->SetActive(false);
}

}  // namespace ravenmark
