// The counters, buttons, banner and background of the battle screen.
#include "screens/battle/BattleScreenView.h"

#include <cmath>

#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "battle/behaviours/BehaviourText.h"
#include "data/stages/StageData.h"

namespace ravenmark {
namespace {

// The front columns' heads-up displays end some 170 canvas pixels either side of the centre.
constexpr float kUseSkillBannerWidth = 320;

// Both anchors sit on one point, so the rectangle keeps a fixed pixel size and `offset` is its
// centre measured from that point. StageText at {-260, -40} sized {300, 50} spans x -410 to -110
// and y -65 to -15 from the top centre.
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

// Text, Image and Button all go on the one object that Label made, so hiding the button's object
// hides its label too, and ShowButtonText can find the text from the button alone.
Button* LabelledButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset) {
    Text* label = Label(parent, name, anchor, offset, {150, 90}, 26);
    GameObject* object = label->gameObject();
    Image* image = object->AddComponent<Image>();
    image->sprite = "ButtonBack";
    image->color = Color{0.12f, 0.12f, 0.16f, 0.85f};
    label->color = Color::White();
    return object->AddComponent<Button>();
}

// The text of a battle button: its label, and the colour of on or off.
void ShowButtonText(Button* button, const char* text, bool on) {
    if (!button) return;
    if (Text* label = button->gameObject()->GetComponentInChildren<Text>(true)) {
        label->text = text;
        label->color = battle_links::AutoTextColor(on);
    }
}

}  // namespace

// The limits are rounded down to whole uses before comparing. With a maximum of 40 and 0.8 and
// 0.95, up to 31 is grey, 32 to 37 amber, 38 to 40 red, and 41 gives the empty string. Small
// maximums reach red early: with a maximum of 1 both limits round down to 0, so even 0/1 is red.
std::string BattleCounterText(const char* label, int used, int maximum, float amberAt, float redAt) {
    // The body already carries the closing colour tag, so each return below has to put exactly one
    // opening tag in front of it.
    const std::string body =
        std::string(label) + std::to_string(used) + "/" + std::to_string(maximum) + "</color>";
    if (used < static_cast<int>(std::floor(maximum * amberAt))) return "<color=#4B4B4B>" + body;
    if (used < static_cast<int>(std::floor(maximum * redAt))) return "<color=#D28B00>" + body;
    if (used <= maximum) return "<color=#D10600>" + body;
    return "";
}

// Adds the view to the interface root, or to the battle's root view when there is no interface
// root, and creates the parts beneath it. The banner starts hidden and the counters have no text
// until the Show methods fill them.
BattleScreenView* BattleScreenView::Build(BattleModeView& battle) {
    GameObject* ui = battle.rootUiView ? battle.rootUiView : battle.rootView;
    BattleScreenView* view = ui->AddComponent<BattleScreenView>();
    view->battle = &battle;
    view->stageText = Label(ui, "StageText", {0.5f, 1}, {-260, -40}, {300, 50}, 32);
    view->waveText = Label(ui, "WaveText", {0.5f, 1}, {0, -40}, {260, 50}, 32);
    view->turnText = Label(ui, "TurnText", {0.5f, 1}, {300, -40}, {360, 50}, 26);
    view->itemCountText = Label(ui, "ItemCountText", {0.5f, 1}, {300, -80}, {360, 40}, 22);
    view->autoButton = LabelledButton(ui, "AutoButton", {1, 0}, {-260, 70});
    view->speedx2Button = LabelledButton(ui, "Speedx2Button", {1, 0}, {-90, 70});
    // The listeners keep this plain pointer, so the battle has to outlive any press of the two
    // buttons.
    BattleModeView* pressed = &battle;
    view->autoButton->AddListener([pressed] { pressed->ButtonAutoOnOff(); });
    view->speedx2Button->AddListener([pressed] { pressed->ButtonSpeedx2(); });

    // The use-skill banner keeps to the gap between the two front columns, clear of
    // the front combatants' heads-up displays and their status icons.
    GameObject* banner = ui->CreateChild("UseSkillInfo");
    RectLayout* bannerLayout = banner->AddComponent<RectLayout>();
    bannerLayout->anchorMin = bannerLayout->anchorMax = {0.5f, 1};
    // With a width of 320 the banner runs from -160 to 160, ten pixels short of the displays on
    // either side, and is 60 pixels tall.
    bannerLayout->offsetMin = {-kUseSkillBannerWidth * 0.5f, -160};
    bannerLayout->offsetMax = {kUseSkillBannerWidth * 0.5f, -100};
    banner->AddComponent<Image>()->color = Color{0, 0, 0, 0.55f};
    view->useSkillInfoRoot = banner;
    GameObject* icon = banner->CreateChild("Icon");
    RectLayout* iconLayout = icon->AddComponent<RectLayout>();
    iconLayout->anchorMin = iconLayout->anchorMax = {0, 0.5f};
    iconLayout->offsetMin = {10, -25};
    iconLayout->offsetMax = {60, 25};
    view->useSkillIcon = icon->AddComponent<Image>();
    // The name is centred 30 pixels to the right and is 240 wide, so it spans -90 to 150 in the
    // banner. The icon ends at -100, which leaves ten pixels between them and ten more before the
    // right edge. A change to the icon's size has to be carried into both numbers.
    view->useSkillText = Label(banner, "Name", {0.5f, 0.5f}, {30, 0}, {kUseSkillBannerWidth - 80, 50}, 26);
    banner->SetActive(false);

    // Under whatever the battle screens put there before (the command panel).
    int below = 0;
    // The parts take sibling indexes 0 to 6 in the order listed, pushing the children that were
    // there to 7 and beyond. The banner comes last of the seven, so it draws over the counters and
    // buttons.
    for (GameObject* part : {view->stageText->gameObject(), view->waveText->gameObject(),
                             view->turnText->gameObject(), view->itemCountText->gameObject(),
                             view->autoButton->gameObject(), view->speedx2Button->gameObject(), banner})
        part->SetSiblingIndex(below++);
    return view;
}

void BattleScreenView::ShowStage(const StageData& stage) {
    if (stageText) stageText->text = "STAGE " + std::to_string(stage.stageNum);
    ShowBackground(stage.backgroundImageNum);
}

// Shows the numbered background, reusing the current object when it already belongs to that pool.
// Otherwise it hides the old one and takes a copy from the pool, or loads the picture and starts a
// pool with it. If loading gives nothing, curBackObj becomes null and the next call tries again.
void BattleScreenView::ShowBackground(int backgroundImageNum) {
    const std::string poolName = "Back_" + std::to_string(backgroundImageNum);
    // A pooled object is named after its pool with a suffix behind a space, as in "Back_3 - 1".
    // Comparing the whole first word keeps "Back_1" from matching "Back_12 - 1".
    auto firstWord = [](const std::string& name) { return name.substr(0, name.find(' ')); };
    if (curBackObj && firstWord(curBackObj->name) == poolName) {
        // HideBackground may have switched this same object off, so it is switched on again even
        // though the number has not changed.
        curBackObj->SetActive(true);
        return;
    }
    if (curBackObj) curBackObj->SetActive(false);
    GameObject* back = battle_links::TakeFromPool(poolName);
    if (!back) {
        back = battle_links::LoadBackground(poolName, backgroundImageNum);
        if (back) battle_links::CreatePool(poolName, back);
    }
    curBackObj = back;
    if (curBackObj) curBackObj->SetActive(true);
}

// Keeps curBackObj, so showing the same number later only has to switch the object back on.
void BattleScreenView::HideBackground() {
    if (curBackObj) curBackObj->SetActive(false);
}

void BattleScreenView::ShowWave(int wave, int waves) {
    if (waveText) waveText->text = "WAVE " + std::to_string(wave) + "/" + std::to_string(waves);
}

void BattleScreenView::ShowTurnCount(int used, int maximum) {
    // The empty string past the maximum must not reach the label, or the counter would go blank;
    // the check below leaves the last text standing.
    const std::string text = BattleCounterText("USED TURN : ", used, maximum, 0.8f, 0.95f);
    if (turnText && !text.empty()) turnText->text = text;
}

void BattleScreenView::ShowItemCount(int used, int maximum) {
    // Items turn amber and red at lower shares than turns do: of 10 items, the 7th use turns the
    // counter amber and the 9th red.
    const std::string text = BattleCounterText("USED ITEM : ", used, maximum, 0.71f, 0.91f);
    if (itemCountText && !text.empty()) itemCountText->text = text;
}

void BattleScreenView::ShowAutoButton(bool offered) {
    if (autoButton) autoButton->gameObject()->SetActive(offered);
}

void BattleScreenView::ShowAutoBattle(bool on) {
    ShowButtonText(autoButton, on ? "AUTO\nON" : "AUTO\nOFF", on);
}

// Changes the label and its colour and nothing else; the speed itself is not set here. The label
// for on reads x1.5, whatever the button's name suggests.
void BattleScreenView::ShowSpeed(bool on) {
    ShowButtonText(speedx2Button, on ? "SPEED\nx1.5" : "SPEED\nx1", on);
}

// The banner stays up until HideUseSkillInfo is called, and a second call simply replaces the icon
// and the name. A missing icon or text is skipped without affecting the other.
void BattleScreenView::ShowUseSkillInfo(const BaseBehaviour& behaviour) {
    if (!useSkillInfoRoot) return;
    useSkillInfoRoot->SetActive(true);
    if (useSkillIcon) useSkillIcon->sprite = behaviour.iconSprite;
    if (useSkillText) useSkillText->text = BehaviourName(behaviour);
}

void BattleScreenView::HideUseSkillInfo() {
    if (useSkillInfoRoot) useSkillInfoRoot->SetActive(false);
}

// Lists each object and component pointer the view holds. A pointer member added to the class
// needs its own line here, or the remap will pass it by.
void BattleScreenView::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(battle);
    remap.Apply(stageText);
    remap.Apply(waveText);
    remap.Apply(turnText);
    remap.Apply(itemCountText);
    remap.Apply(autoButton);
    remap.Apply(speedx2Button);
    remap.Apply(useSkillInfoRoot);
    remap.Apply(useSkillIcon);
    remap.Apply(useSkillText);
    remap.Apply(curBackObj);
}

}  // namespace ravenmark
