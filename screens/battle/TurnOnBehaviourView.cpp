// The command panel's flow: opening for an ally's turn, choosing a behaviour,
// the targeting buttons, the chosen target, cancel and end turn.
#include "screens/battle/TurnOnBehaviourView.h"

#include <algorithm>

#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "battle/PlayerCommands.h"
#include "foundation/presentation/SoundSystem.h"
#include "player/ItemCombineData.h"
#include "screens/battle/InventoryPopup.h"

namespace ravenmark {
namespace {

// Accepts null, so OnCloseView and the others may run before BuildParts has made the areas.
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Only the holder, an inactive root and the pool of targeting buttons are made here; the cards,
// skill row and item pop-up wait for BuildParts, which OnInitView and OnOpenView call. The
// component sits on the holder rather than on `rootView`, so hiding the panel does not deactivate
// the component's own object.
TurnOnBehaviourView* TurnOnBehaviourView::Build(BattleModeView& battle) {
    GameObject* ui = battle.rootUiView ? battle.rootUiView : battle.rootView;
    GameObject* panelHolder = ui->CreateChild("TurnOnBehaviourView");
    panelHolder->AddComponent<RectLayout>()->Stretch();
    TurnOnBehaviourView* panel = panelHolder->AddComponent<TurnOnBehaviourView>();
    panel->rootView = panelHolder->CreateChild("Panel");
    panel->rootView->AddComponent<RectLayout>()->Stretch();
    panel->rootView->SetActive(false);
    // Hangs from the battle's own root, not from the panel's, so hiding `rootView` leaves the
    // targeting buttons as they are.
    panel->targetingRoot = battle.rootView->CreateChild("TargetingRoot");
    for (int i = 0; i < 12; ++i) {
        GameObject* icon = panel->targetingRoot->CreateChild("TargetingIcon" + std::to_string(i));
        icon->AddComponent<RectLayout>()->SetSize({120, 120});
        Image* image = icon->AddComponent<Image>();
        image->sprite = "TargetRing";
        // A disabled image marks a button as free for GetTargetingIcon, whether or not its object
        // is active.
        image->enabled = false;
        panel->targetingIcons.push_back(icon->AddComponent<Button>());
        icon->SetActive(false);
    }
    // Both start as the same battle, but OnInitView overwrites `curBattleMode`, possibly with
    // null, while `ownerBattle_` keeps the battle that OnDestroy must detach from.
    panel->curBattleMode = panel->ownerBattle_ = &battle;
    battle.turnOnBehaviourView = panel;
    return panel;
}

void TurnOnBehaviourView::OnDestroy() {
    // The battle may already point at a newer panel, and that pointer must survive this one's
    // destruction.
    if (ownerBattle_ && ownerBattle_->turnOnBehaviourView == this)
        ownerBattle_->turnOnBehaviourView = nullptr;
}

// Searches the pop-up's list after refreshing it, and returns the first item whose `idx` matches.
// The item is handed to the acting character before it is returned; the pointer stays owned by the
// item's game data. Null means no match or no pop-up.
BaseBehaviour* TurnOnBehaviourView::FindItem(int idx) {
    if (!inventoryPopup) return nullptr;
    inventoryPopup->RefreshScrollView();
    for (ItemCombineData* item : inventoryPopup->shownItems) {
        if (item->gameData && item->gameData->idx == idx && item->gameData->itemData) {
            item->gameData->itemData->SetOwner(curTurnOnCharacter);
            return item->gameData->itemData.get();
        }
    }
    return nullptr;
}

bool TurnOnBehaviourView::Waiting() const {
    return curBattleMode && curTurnOnCharacter &&
           player_commands::WaitingAlly(*curBattleMode) == curTurnOnCharacter;
}

// Must run before OnOpenView, which does nothing without a character. It drops the previous turn's
// choice and targets. A null character also clears `curBattleMode`, so Waiting then answers false.
void TurnOnBehaviourView::OnInitView(BaseCharacter* character) {
    BuildParts();
    curTurnOnCharacter = character;
    curBattleMode = character ? character->curBattleMode : nullptr;
    curSelectBehaviour = nullptr;
    curTargetableCharacters.clear();
    curTargetedCharacter = nullptr;
}

void TurnOnBehaviourView::OnOpenView() {
    if (!curTurnOnCharacter) return;
    BuildParts();
    if (SoundSystem* sound = SoundSystem::Inst())
        sound->PlayNotDuplicateOneShot(turnOnSound, turnOnSoundVolume);
    isOpen = true;
    Show(rootView, true);
    Show(characterInfoRoot, true);
    Show(behaviourInfoRoot, false);
    if (inventoryPopup) {
        // The request is passed on before Open, so the pop-up already knows its list is stale when
        // it opens. The panel's flag is cleared only once there is a pop-up to take it.
        if (needRebuildItemPopup) inventoryPopup->isDirty = true;
        needRebuildItemPopup = false;
        // Open works as a toggle, so calling it on an open pop-up would close it.
        if (!inventoryPopup->IsOpen()) inventoryPopup->Open();
    }
    RefreshCharacterInfo();
    RefreshBehaviourList();
}

// Leaves the chosen behaviour and the targeting buttons alone; ButtonEndTurn hides the buttons
// itself.
void TurnOnBehaviourView::OnCloseView() {
    isOpen = false;
    Show(rootView, false);
    Show(characterInfoRoot, false);
    Show(behaviourInfoRoot, false);
    if (inventoryPopup && inventoryPopup->IsOpen()) inventoryPopup->Close();
}

void TurnOnBehaviourView::OnBehaviourSelect(BaseBehaviour* selectBehaviour) {
    // While the chosen behaviour plays, the panel stays open but takes no new choice.
    if (!isOpen || !selectBehaviour || !Waiting()) return;
    curSelectBehaviour = selectBehaviour;
    Show(characterInfoRoot, false);
    Show(behaviourInfoRoot, true);
    // Only the pop-up's root is hidden, without Close, so IsOpen stays true and OnBehaviourCancel
    // knows to show it again.
    if (inventoryPopup && inventoryPopup->IsOpen()) inventoryPopup->rootView->SetActive(false);
    RefreshBehaviourInfo();
    RefreshTargetingIcons();
}

void TurnOnBehaviourView::OnBehaviourCancel() {
    if (!isOpen) return;
    // With no behaviour chosen, OnTargetSelect refuses every target, even though the list of
    // selectable ones is kept.
    curSelectBehaviour = nullptr;
    Show(characterInfoRoot, true);
    Show(behaviourInfoRoot, false);
    if (inventoryPopup && inventoryPopup->IsOpen()) inventoryPopup->rootView->SetActive(true);
    HideTargetingButtons();
}

void TurnOnBehaviourView::ButtonEndTurn() {
    if (!isOpen || !Waiting()) return;
    BaseCharacter* ally = curTurnOnCharacter;
    // The panel is put away before the turn ends; closing it afterwards would also shut a panel
    // that EndTurn had opened for the next ally.
    OnCloseView();
    HideTargetingButtons();
    player_commands::EndTurn(*curBattleMode, *ally);
}

// Ends in one of three states: the passive notice, the no-target notice, or targeting buttons with
// neither notice. Both notices occupy the same box on the card, so each branch that shows one
// hides the other.
void TurnOnBehaviourView::RefreshTargetingIcons() {
    if (!curSelectBehaviour) return;
    if (curSelectBehaviour->IsPassive()) {
        Show(passiveIsNotTargetingObj, true);
        Show(notTargetObj, false);
        curTargetableCharacters.clear();
        HideTargetingButtons();
        return;
    }
    curTargetableCharacters = curSelectBehaviour->FindSelectableTargets();
    if (curTargetableCharacters.empty()) {
        Show(notTargetObj, true);
        Show(passiveIsNotTargetingObj, false);
        HideTargetingButtons();
        return;
    }
    Show(notTargetObj, false);
    Show(passiveIsNotTargetingObj, false);
    if (!curBattleMode) return;
    // Goes through all combatants, not just the targets, so buttons left from an earlier choice go
    // out. If the last behaviour could select A and B and this one B and C, A is hidden, B stays
    // and C appears.
    for (BaseCharacter* c : curBattleMode->characterList) {
        const bool selectable = std::find(curTargetableCharacters.begin(), curTargetableCharacters.end(),
                                          c) != curTargetableCharacters.end();
        c->ShowTargetingButton(selectable);
    }
}

void TurnOnBehaviourView::OnTargetSelect(BaseCharacter* target) {
    if (!isOpen || !curTurnOnCharacter || !curSelectBehaviour || !target) return;
    // Only a combatant the behaviour may select is taken.
    if (std::find(curTargetableCharacters.begin(), curTargetableCharacters.end(), target) ==
        curTargetableCharacters.end()) {
        return;
    }
    // OnBehaviourSelect also accepts a behaviour that cannot be used now, so its card can be read;
    // the refusal comes here, and the choice stays in place.
    if (!curSelectBehaviour->CanUseBehaviour().result) {
        // The reason stays on screen; the blink draws the eye to it.
        if (notEnoughCostText) {
            if (Animation* blink = notEnoughCostText->gameObject()->GetComponent<Animation>())
                blink->Play("Twinkling");
        }
        return;
    }
    // `curSelectBehaviour` is still set after Play, so this check is what turns down a second
    // click while the first choice is being played.
    if (!Waiting()) return;
    curTargetedCharacter = target;
    HideTargetingButtons();
    Show(behaviourInfoRoot, false);
    player_commands::Play(*curBattleMode, *curTurnOnCharacter, *curSelectBehaviour, curTargetableCharacters,
                          *target);
}

// With a battle, each combatant hides its own button. Without one, the pool is deactivated
// directly, but the images stay enabled, so claimed buttons remain claimed.
void TurnOnBehaviourView::HideTargetingButtons() {
    if (curBattleMode) {
        for (BaseCharacter* c : curBattleMode->characterList)
            c->ShowTargetingButton(false);
        return;
    }
    for (Button* button : targetingIcons)
        button->gameObject()->SetActive(false);
}

// Enabling the image is what claims the button, so every successful call uses one up until
// HideAllTargetingIcons frees the pool.
Button* TurnOnBehaviourView::GetTargetingIcon() {
    for (Button* button : targetingIcons) {
        Image* image = button->gameObject()->GetComponent<Image>();
        if (!image || image->enabled) continue;
        image->enabled = true;
        return button;
    }
    return nullptr;
}

Button* TurnOnBehaviourView::ClaimTargetingButton(BaseCharacter* character) {
    Button* button = GetTargetingIcon();
    if (!button) return nullptr;
    button->transform().SetPosition(character->targetingPosition);
    if (Image* image = button->gameObject()->GetComponent<Image>())
        image->color = character->isAlly ? Color{0.2f, 0.85f, 0.3f, 0.55f} : Color{0.9f, 0.2f, 0.2f, 0.55f};
    button->gameObject()->SetActive(true);
    // Pooled buttons are reused; without this, a click would also report the combatant that held
    // the button before.
    button->RemoveAllListeners();
    button->AddListener([this, character] { OnTargetSelect(character); });
    return button;
}

// Unlike HideTargetingButtons, this also disables the images, which returns every button to the
// pool.
void TurnOnBehaviourView::HideAllTargetingIcons() {
    for (Button* button : targetingIcons) {
        button->gameObject()->SetActive(false);
        if (Image* image = button->gameObject()->GetComponent<Image>()) image->enabled = false;
    }
}

void TurnOnBehaviourView::CloseItemPopup() {
    if (inventoryPopup && inventoryPopup->IsOpen()) inventoryPopup->Close();
}

// The part pointers are listed by hand, so a new part field must be added here too, or it keeps
// its old pointer.
void TurnOnBehaviourView::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(rootView);
    remap.Apply(characterInfoRoot);
    remap.Apply(behaviourListRoot);
    remap.Apply(behaviourInfoRoot);
    remap.Apply(targetingRoot);
    remap.Apply(notTargetObj);
    remap.Apply(passiveIsNotTargetingObj);
    remap.Apply(notEnoughCostText);
    remap.Apply(inventoryPopup);
    for (Button*& button : targetingIcons)
        remap.Apply(button);
    CharacterInfo& c = characterInfo;
    // The list holds the fields' addresses, so the remap changes the fields themselves and not
    // copies in the list.
    for (Image** image : {&c.portrait, &c.portraitFrame, &c.roleFrame, &c.roleIcon, &c.expBar})
        remap.Apply(*image);
    for (Text** text : {&c.nameText, &c.elementText, &c.placeText, &c.levelText, &c.upgradeText, &c.expText,
                        &c.hpText, &c.mpText, &c.shieldText}) {
        remap.Apply(*text);
    }
    for (Text*& text : c.statTexts)
        remap.Apply(text);
    for (Text*& text : c.elementTexts)
        remap.Apply(text);
    for (SkillSlot& slot : skillSlots) {
        remap.Apply(slot.button);
        remap.Apply(slot.icon);
        remap.Apply(slot.costText);
        remap.Apply(slot.emptyMark);
    }
    BehaviourInfo& b = behaviourInfo;
    for (Text** text : {&b.nameText, &b.descriptionText, &b.costText, &b.typeText})
        remap.Apply(*text);
    remap.Apply(b.elementImage);
    remap.Apply(b.icon);
}

}  // namespace ravenmark
