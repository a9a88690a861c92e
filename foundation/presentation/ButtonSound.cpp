/*
 * Ties a click sound to the Button on the same object, from Awake until OnDestroy, with
 * listenerId_ linking the two and 0 meaning no handler.
 */
#include "foundation/presentation/ButtonSound.h"

#include "foundation/presentation/SoundSystem.h"
#include "platform/GameObject.h"

namespace ravenmark {

void ButtonSound::Awake() {
    Button* button = gameObject()->GetComponent<Button>();
    if (!button) return;
    if (listenerId_) button->RemoveListener(listenerId_);
    // The handler captures this, so it must be removed before the component goes away.
    listenerId_ = button->AddListener([this] { PlayClick(); });
}

void ButtonSound::OnDestroy() {
    if (Button* button = gameObject()->GetComponent<Button>(); button && listenerId_)
        button->RemoveListener(listenerId_);
    listenerId_ = 0;
}

void ButtonSound::PlayClick() const {
    SoundSystem* sound = SoundSystem::Inst();
    if (!sound) return;
    if (!aClip.empty()) {
        sound->PlayNotDuplicateOneShot(aClip, volume);
    } else {
        sound->PlayDefaultButtonSound();
    }
}

}  // namespace ravenmark
