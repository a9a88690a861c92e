/*
 * Links a platform button to the toggle system, which does the actual switching of looks and
 * views.
 */
#include "ui/ToggleButtonBase.h"

#include "platform/GameObject.h"
#include "ui/ToggleButtonSystem.h"

namespace ravenmark {

void ToggleButtonBase::Awake() {
    Button* button = gameObject()->GetComponent<Button>();
    // Without a Button the component still joins its group and can be switched by the system, just
    // not pressed.
    if (!button) return;
    if (listenerId_) button->RemoveListener(listenerId_);  // the copy of an instanced button
    listenerId_ = button->AddListener([this] { OnPointerClick(); });
}

void ToggleButtonBase::OnPointerClick() {
    if (ToggleButtonSystem* system = ToggleButtonSystem::Inst()) system->ClickToggleButton(this);
}

// toggleGroupName must be set by now, because the system files the button under the name it has at
// this moment.
void ToggleButtonBase::LateStart() {
    if (ToggleButtonSystem* system = ToggleButtonSystem::Inst()) system->AddToggleButton(this);
}

void ToggleButtonBase::OnDestroy() {
    if (ToggleButtonSystem* system = ToggleButtonSystem::Inst()) system->RemoveToggleButton(this);
}

}  // namespace ravenmark
