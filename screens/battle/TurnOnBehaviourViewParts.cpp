// The command panel's scene parts, made in code when the scene does not hold them.
#include "screens/battle/InventoryPopup.h"
#include "screens/battle/TurnOnBehaviourView.h"
#include "ui/Localize.h"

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

// A box of wrapped lines across the card's width, from `top` down to `bottom`.
Text* Block(GameObject* parent, const std::string& name, float top, float bottom, int fontSize) {
    Text* text = Area(parent, name, {0, (top + bottom) * 0.5f}, {260, top - bottom})->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::UpperLeft;
    return text;
}

// A drawn button with its label in the player's language, styled as the battle's AUTO and SPEED.
Button* FaceButton(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                   const std::string& labelKey) {
    GameObject* object = Area(parent, name, centre, size);
    Image* face = object->AddComponent<Image>();
    face->sprite = "ButtonBack";
    face->color = Color{0.12f, 0.12f, 0.16f, 0.85f};
    Text* text = Area(object, "Text", {0, 0}, size)->AddComponent<Text>();
    text->text = Localize(labelKey);
    text->fontSize = 26;
    text->color = Color::White();
    return object->AddComponent<Button>();
}

}  // namespace

void TurnOnBehaviourView::BuildParts() {
    if (!rootView || characterInfoRoot) return;

    // The information card fills the strip at the screen's left edge, left of
    // the allies' back column and its heads-up displays (the canvas is
    // 1920 x 1080 about its centre): every line keeps inside its 280 x 720.
    characterInfoRoot = Area(rootView, kCardName, kCardCentre, kCardSize);
    Backdrop(characterInfoRoot);
    CharacterInfo& c = characterInfo;
    constexpr float left = -130, width = 260;
    c.portraitFrame = Picture(characterInfoRoot, "PortraitFrame", {-70, 290}, {120, 120});
    c.portrait = Picture(characterInfoRoot, "Portrait", {-70, 290}, {110, 110});
    c.roleFrame = Picture(characterInfoRoot, "RoleFrame", {85, 305}, {64, 64});
    c.roleIcon = Picture(characterInfoRoot, "RoleIcon", {85, 305}, {52, 52});
    c.nameText = Line(characterInfoRoot, "Name", left, 200, width, 30);
    c.elementText = Line(characterInfoRoot, "Element", left, 165, width, 24);
    c.placeText = Line(characterInfoRoot, "Place", left, 135, width, 24);
    c.levelText = Line(characterInfoRoot, "Level", left, 100, 135, 22);
    c.upgradeText = Line(characterInfoRoot, "Upgrade", 10, 100, 120, 22);
    c.expText = Line(characterInfoRoot, "Exp", left, 70, width, 22);
    c.expBar = Picture(characterInfoRoot, "ExpBar", {0, 48}, {width, 10});
    c.expBar->type = Image::Type::Filled;
    c.hpText = Line(characterInfoRoot, "Hp", left, 20, width, 22);
    c.mpText = Line(characterInfoRoot, "Mp", left, -8, width, 22);
    c.shieldText = Line(characterInfoRoot, "Shield", left, -36, width, 22);
    // Two columns of stats, then the element points in the same two columns,
    // 22 pixels a row.
    c.statTexts.clear();
    for (int i = 0; i < kStatLineCount; ++i) {
        const float x = i % 2 == 0 ? left : 5.0f;
        const float y = -70.0f - 22.0f * static_cast<float>(i / 2);
        c.statTexts.push_back(Line(characterInfoRoot, "Stat" + std::to_string(i), x, y, 130, 17));
    }
    c.elementTexts.clear();
    for (int i = 0; i < kElementPointCount; ++i) {
        const float x = i % 2 == 0 ? left : 5.0f;
        const float y = -256.0f - 22.0f * static_cast<float>(i / 2);
        c.elementTexts.push_back(Line(characterInfoRoot, "Element" + std::to_string(i), x, y, 130, 17));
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

    // The chosen behaviour takes the character card's place.
    behaviourInfoRoot = Area(rootView, "BehaviourInfo", kCardCentre, kCardSize);
    Backdrop(behaviourInfoRoot);
    BehaviourInfo& b = behaviourInfo;
    b.elementImage = Picture(behaviourInfoRoot, "Element", {-70, 290}, {120, 120});
    b.icon = Picture(behaviourInfoRoot, "Icon", {-70, 290}, {110, 110});
    b.nameText = Line(behaviourInfoRoot, "Name", left, 200, width, 30);
    b.typeText = Line(behaviourInfoRoot, "Type", left, 165, width, 24);
    b.costText = Line(behaviourInfoRoot, "Cost", left, 135, width, 24);
    b.descriptionText = Block(behaviourInfoRoot, "Description", 115, -95, 22);
    notEnoughCostText = Block(behaviourInfoRoot, "NotEnoughCost", -105, -165, 20);
    notEnoughCostText->color = Color{1.0f, 0.42f, 0.42f, 1.0f};
    notEnoughCostText->gameObject()->AddComponent<Animation>()->AddClip("Twinkling", 0.6f);
    notTargetObj = Block(behaviourInfoRoot, "NotTarget", -175, -245, 20)->gameObject();
    notTargetObj->GetComponent<Text>()->text = "선택할 수 있는 대상이 없습니다.";
    passiveIsNotTargetingObj =
        Block(behaviourInfoRoot, "PassiveIsNotTargeting", -175, -245, 20)->gameObject();
    passiveIsNotTargetingObj->GetComponent<Text>()->text = "패시브 스킬은 대상을 선택해 사용하지 않습니다.";
    FaceButton(behaviourInfoRoot, "ButtonCancel", {0, -300}, {240, 70}, "ui_cancel")->AddListener([this] {
        OnBehaviourCancel();
    });
    // In the bottom bar between the skill row and AUTO, where nothing else is pressed.
    FaceButton(rootView, kEndTurnName, kEndTurnCentre, kEndTurnSize, "ui_end_turn")->AddListener([this] {
        ButtonEndTurn();
    });

    // The items sit in the bottom bar left of the skill row, one row in sight and the rest
    // scrolled to, so no entry lies over a combatant or its targeting ring.
    if (!inventoryPopup) {
        GameObject* popupObject = Area(rootView, "InventoryPopup", kItemsCentre, kItemsSize);
        inventoryPopup = popupObject->AddComponent<InventoryPopup>();
        inventoryPopup->rootView = Area(popupObject, "Root", {0, 0}, kItemsSize);
        GameObject* scroll = Area(inventoryPopup->rootView, "ScrollView", {0, 0}, kItemsSize);
        Backdrop(scroll);  // a tray that takes the wheel and drags between the entries too
        inventoryPopup->scrollView = scroll->AddComponent<ScrollRect>();
        GameObject* content = scroll->CreateChild("Content");
        RectLayout* layout = content->AddComponent<RectLayout>();
        layout->anchorMin = {0, 1};  // hangs from the list's top, as tall as its rows
        layout->anchorMax = {1, 1};
        layout->offsetMin = {0, -kItemsSize.y};
        layout->offsetMax = {0, 0};
        inventoryPopup->scrollView->content = content;
        Text* none = Area(inventoryPopup->rootView, "EmptyNotice", {0, 0}, kItemsSize)->AddComponent<Text>();
        none->text = Localize("ui_battle_no_items");
        none->fontSize = 24;
        none->color = Color{1, 1, 1, 0.6f};
        inventoryPopup->emptyNotice = none->gameObject();
        // A small tab over the tray's right corner tells that more rows lie beyond the one in sight.
        GameObject* tab = Area(inventoryPopup->rootView, "PageMark",
                               {kItemsSize.x * 0.5f - 55, kItemsSize.y * 0.5f + 20}, {110, 40});
        Backdrop(tab);
        Text* mark = Area(tab, "Text", {0, 0}, {110, 40})->AddComponent<Text>();
        mark->fontSize = 24;
        inventoryPopup->pageMark = tab;
        inventoryPopup->pageMarkText = mark;
        tab->SetActive(false);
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
