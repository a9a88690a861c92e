// The command panel's scene parts, made in code when the scene does not hold them.
#include "battle/InventoryPopup.h"
#include "battle/TurnOnBehaviourView.h"

namespace ravenmark {
namespace {

// Places a new child by centre and size, turning them into the two corner offsets the layout
// keeps. Centre {-620, -250} with size {640, 520} gives offsetMin {-940, -510} and offsetMax
// {-300, 10}.
GameObject* Area(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* object = parent->CreateChild(name);
    RectLayout* layout = object->AddComponent<RectLayout>();
    layout->offsetMin = centre - size * 0.5f;
    layout->offsetMax = centre + size * 0.5f;
    return object;
}

// Every label gets the same 360 by 36 box with its text at the left edge, so `at` is the middle of
// the box and the text starts 180 to the left of it.
Text* Label(GameObject* parent, const std::string& name, Vector2 at, int fontSize = 26) {
    Text* text = Area(parent, name, at, {360, 36})->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleLeft;
    return text;
}

Image* Picture(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    return Area(parent, name, at, size)->AddComponent<Image>();
}

}  // namespace

// Needs rootView, and does nothing once characterInfoRoot is set, whether by the scene or by an
// earlier call. That one pointer stands for all the parts, so a scene that supplies it must supply
// the others too.
void TurnOnBehaviourView::BuildParts() {
    if (!rootView || characterInfoRoot) return;

    characterInfoRoot = Area(rootView, "CharacterInfo", {-620, -250}, {640, 520});
    CharacterInfo& c = characterInfo;
    // Frame and portrait share a centre; 130 against 120 leaves a rim 5 wide on each side. The
    // role frame and the behaviour's element image use the same arrangement.
    c.portraitFrame = Picture(characterInfoRoot, "PortraitFrame", {-240, 180}, {130, 130});
    c.portrait = Picture(characterInfoRoot, "Portrait", {-240, 180}, {120, 120});
    c.nameText = Label(characterInfoRoot, "Name", {0, 220}, 32);
    c.elementText = Label(characterInfoRoot, "Element", {0, 180});
    c.roleFrame = Picture(characterInfoRoot, "RoleFrame", {240, 200}, {70, 70});
    c.roleIcon = Picture(characterInfoRoot, "RoleIcon", {240, 200}, {60, 60});
    c.placeText = Label(characterInfoRoot, "Place", {0, 140});
    c.levelText = Label(characterInfoRoot, "Level", {-200, 100});
    c.upgradeText = Label(characterInfoRoot, "Upgrade", {0, 100});
    c.expText = Label(characterInfoRoot, "Exp", {200, 100});
    c.expBar = Picture(characterInfoRoot, "ExpBar", {0, 70}, {600, 12});
    c.expBar->type = Image::Type::Filled;
    c.hpText = Label(characterInfoRoot, "Hp", {-160, 35});
    c.mpText = Label(characterInfoRoot, "Mp", {-160, 0});
    c.shieldText = Label(characterInfoRoot, "Shield", {-160, -35});
    c.statTexts.clear();
    // Fills two columns row by row: the remainder picks the column and the integer half picks the
    // row. Index 3 lands at x 160, y -100, beside index 2 at x -160.
    for (int i = 0; i < kStatLineCount; ++i) {
        const float x = i % 2 == 0 ? -160.0f : 160.0f;
        const float y = -70.0f - 30.0f * static_cast<float>(i / 2);
        c.statTexts.push_back(Label(characterInfoRoot, "Stat" + std::to_string(i), {x, y}, 22));
    }
    c.elementTexts.clear();
    // The boxes are wider than their 120 spacing, but the text is left-aligned, so neighbouring
    // values start 120 apart.
    for (int i = 0; i < kElementPointCount; ++i) {
        c.elementTexts.push_back(
            Label(characterInfoRoot, "Element" + std::to_string(i), {-240.0f + 120.0f * i, -320}, 22));
    }

    behaviourListRoot = Area(rootView, "BehaviourList", {0, -440}, {700, 140});
    skillSlots.clear();
    // Slots are 120 wide and 140 apart, leaving gaps of 20; index 2 sits at the centre of the
    // list. The position in skillSlots matches the number in the object's name.
    for (int i = 0; i < kSkillSlotCount; ++i) {
        GameObject* slotObject =
            Area(behaviourListRoot, "Slot" + std::to_string(i), {-280.0f + 140.0f * i, 0}, {120, 120});
        SkillSlot slot;
        slot.button = slotObject->AddComponent<Button>();
        slot.icon = Picture(slotObject, "Icon", {0, 0}, {110, 110});
        slot.costText = Label(slotObject, "Cost", {0, -50}, 20);
        // Kept as an object of its own, so the mark can be switched on and off apart from the
        // icon.
        slot.emptyMark = Area(slotObject, "Empty", {0, 0}, {110, 110});
        slot.emptyMark->AddComponent<Image>()->sprite = "EmptySlot";
        skillSlots.push_back(slot);
    }

    // Covers exactly the same rectangle as the character information, so the two are meant to take
    // turns on screen.
    behaviourInfoRoot = Area(rootView, "BehaviourInfo", {-620, -250}, {640, 520});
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
    // This notice and the passive one below occupy the same spot, so showing both would print one
    // over the other. Their texts are fixed, which is why the objects are kept and not the Text
    // components.
    notTargetObj = Area(behaviourInfoRoot, "NotTarget", {0, -180}, {600, 40});
    notTargetObj->AddComponent<Text>()->text = "선택할 수 있는 대상이 없습니다.";
    passiveIsNotTargetingObj = Area(behaviourInfoRoot, "PassiveIsNotTargeting", {0, -180}, {600, 40});
    passiveIsNotTargetingObj->AddComponent<Text>()->text = "패시브 스킬은 대상을 선택해 사용하지 않습니다.";
    // The listeners here and on the end turn button hold a plain pointer to this panel, so the
    // panel must live as long as they can be clicked.
    Area(behaviourInfoRoot, "ButtonCancel", {-150, -230}, {240, 70})
        ->AddComponent<Button>()
        ->AddListener([this] { OnBehaviourCancel(); });
    Area(rootView, "ButtonEndTurn", {820, -440}, {240, 90})->AddComponent<Button>()->AddListener([this] {
        ButtonEndTurn();
    });

    if (!inventoryPopup) {
        GameObject* popupObject = Area(rootView, "InventoryPopup", {620, -250}, {520, 520});
        inventoryPopup = popupObject->AddComponent<InventoryPopup>();
        // The visible part is a child of the popup's object, so hiding it leaves the object that
        // carries the InventoryPopup component active.
        inventoryPopup->rootView = Area(popupObject, "Root", {0, 0}, {520, 520});
        GameObject* scroll = Area(inventoryPopup->rootView, "ScrollView", {0, 0}, {500, 500});
        inventoryPopup->scrollView = scroll->AddComponent<ScrollRect>();
        inventoryPopup->scrollView->content = Area(scroll, "Content", {0, 0}, {500, 500});
        inventoryPopup->rootView->SetActive(false);
    }
    // Set outside the block above, so a popup that came with the scene is linked to this panel as
    // well.
    inventoryPopup->panel = this;

    // A new panel shows nothing until an ally's turn opens it.
    characterInfoRoot->SetActive(false);
    behaviourInfoRoot->SetActive(false);
    notTargetObj->SetActive(false);
    passiveIsNotTargetingObj->SetActive(false);
    notEnoughCostText->gameObject()->SetActive(false);
}

}  // namespace ravenmark
