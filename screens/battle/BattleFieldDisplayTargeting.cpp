// The combatants' bodies and the targeting buttons over them.
#include "battle/BaseCharacter.h"
#include "battle/BattleModeView.h"
#include "battle/TurnCommandPanel.h"
#include "platform/Engine.h"
#include "screens/battle/BattleFieldDisplay.h"

namespace ravenmark {

void BattleFieldDisplay::CombatantPlaced(BaseCharacter& c) {
    // The body stays unseen until its entrance fades it in.
    if (c.spriteRenderer) c.spriteRenderer->color = Color{1, 1, 1, 0};
    targetingButtons.erase(&c);
    if (battle && battle->turnOnBehaviourView) {
        if (Button* button = battle->turnOnBehaviourView->ClaimTargetingButton(&c))
            targetingButtons[&c] = button;
    }
}

void BattleFieldDisplay::TargetingShown(BaseCharacter& c, bool active) {
    if (Button* button = TargetingButtonOf(c)) button->gameObject()->SetActive(active);
    if (c.isDie && c.spriteRenderer) {
        // A fallen combatant's body shows faintly so a revival can target it.
        c.spriteRenderer->enabled = active;
        if (active) c.spriteRenderer->color = Color{1, 1, 1, 0.5f};
    }
}

void BattleFieldDisplay::CombatantCleared(BaseCharacter& c) {
    if (c.spriteRenderer) {
        c.spriteRenderer->enabled = true;
        c.spriteRenderer->color = Color::White();
    }
    if (Button* button = TargetingButtonOf(c)) {
        if (Image* image = button->gameObject()->GetComponent<Image>()) image->enabled = false;
    }
    targetingButtons.erase(&c);
}

Button* BattleFieldDisplay::TargetingButtonOf(const BaseCharacter& c) const {
    auto it = targetingButtons.find(&c);
    return it == targetingButtons.end() ? nullptr : it->second;
}

}  // namespace ravenmark
