/*
 * Plays the clip on enabling, with or without the repeat limit, and stays silent when there is no
 * sound system.
 */
#include "foundation/presentation/SoundPlay.h"

#include "foundation/presentation/SoundSystem.h"

namespace ravenmark {

void SoundPlay::OnEnable() {
    SoundSystem* sound = SoundSystem::Inst();
    if (!sound) return;
    if (isDuplicateSound) {
        sound->PlayOneShot(audioClip, volume);
    } else {
        sound->PlayNotDuplicateOneShot(audioClip, volume);
    }
}

}  // namespace ravenmark
