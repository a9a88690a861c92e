#pragma once
#include <vector>

#include "foundation/Singletons.h"
#include "platform/UiElements.h"

namespace ravenmark {

class BaseCharacter;
class BaseBehaviour;

// The player's command panel for an ally's turn: the character's information,
// its skills and items, the targeting buttons over the combatants, cancel and
// end turn.
class TurnOnBehaviourView : public ComponentOf<TurnOnBehaviourView, SimpleStaticMono<TurnOnBehaviourView>> {
  public:
    GameObject* rootView = nullptr;
    GameObject* targetingRoot = nullptr;  // where the targeting buttons live
    std::vector<Button*> targetingIcons;  // the pool of targeting buttons
    BaseCharacter* curCharacter = nullptr;
    BaseBehaviour* selectBehaviour = nullptr;
    bool isOpen = false;
    bool needRebuildItemPopup = true;

    virtual void OnInitView(BaseCharacter* character);
    virtual void OnOpenView();
    virtual void CloseView();
    // The chosen target of the selected behaviour.
    virtual void OnTargetSelect(BaseCharacter* target);

    // A free targeting button (its image disabled), now shown for `character`
    // and reporting it when clicked; null when every button is taken.
    Button* ClaimTargetingButton(BaseCharacter* character);
    void HideAllTargetingIcons();
    void CloseItemPopup();

    void RemapReferences(const ObjectRemap& remap) override;
};

}  // namespace ravenmark
