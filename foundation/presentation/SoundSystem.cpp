/*
 * Passes clip names to the engine's audio under one switch for effects and one for music. Effects
 * go out directly or past a count per clip, which a coroutine lowers after the window. Music is
 * first stored in bgmAudioSource and then started or stopped by the PlayBgm without arguments, so
 * a track chosen while music is off can start once RefreshSoundOnOff turns it on.
 */
#include "foundation/presentation/SoundSystem.h"

#include "platform/Engine.h"

namespace ravenmark {

std::function<SoundSwitches()>& SoundSystem::PlayerSoundSwitches() {
    static std::function<SoundSwitches()> read;
    return read;
}

void SoundSystem::PlayOneShot(const std::string& clip, float volume) {
    if (!fxOn || clip.empty()) return;
    Engine::Current().audio().PlayEffect(clip, volume);
}

void SoundSystem::PlayNotDuplicateOneShot(const std::string& clip, float volume) {
    if (!fxOn || clip.empty()) return;
    // A clip not seen before gets a count of 0 here and plays. A repeat 0.02 s later finds 1 and
    // is dropped, not queued.
    int& count = duplicateAudioCounts[clip];
    if (count != 0) return;  // the same clip started less than 0.05 s ago
    ++count;
    Engine::Current().audio().PlayEffect(clip, volume);
    StartCoroutine(ReleaseDuplicate(clip));
}

// Takes the clip by value because the coroutine outlives the call; a reference could dangle after
// the wait.
Routine SoundSystem::ReleaseDuplicate(std::string clip) {
    co_await WaitForSeconds(kDuplicateWindowSeconds);
    auto it = duplicateAudioCounts.find(clip);
    if (it != duplicateAudioCounts.end() && it->second > 0) --it->second;
}

void SoundSystem::PlayBgm(const std::string& clip, float volume) {
    if (clip.empty()) return;
    if (bgmAudioSource.clip != clip) bgmAudioSource.clip = clip;
    bgmAudioSource.volume = volume;
    PlayBgm();
}

void SoundSystem::PlayBgm() {
    Audio& audio = Engine::Current().audio();
    if (bgmOn && !bgmAudioSource.clip.empty()) {
        audio.PlayMusic(bgmAudioSource.clip, bgmAudioSource.volume);
    } else {
        audio.StopMusic();
    }
}

void SoundSystem::PlayHomeBgm() {
    PlayBgm(homeBgm, homeBgmVolume);
}

void SoundSystem::PlayBattleBgm(BattleModeType battleModeType) {
    switch (battleModeType) {
        case BattleModeType::Adventure:
            return PlayBgm(adventureBgm, adventureBgmVolume);
        case BattleModeType::MiddleEarth:
            return PlayBgm(middleEarthBgm, middleEarthBgmVolume);
        case BattleModeType::Boss:
            return PlayBgm(bossBgm, bossBgmVolume);
        case BattleModeType::Dungeon:
            return PlayBgm(dungeonBgm, dungeonBgmVolume);
        case BattleModeType::SpiritEarth:
            return PlayBgm(spiritEarthBgm, spiritEarthBgmVolume);
        case BattleModeType::Devildom:
            return PlayBgm(devildomBgm, devildomBgmVolume);
        default:
            return;  // None and stored values outside the modes have no music
    }
}

void SoundSystem::RefreshSoundOnOff() {
    const auto& read = PlayerSoundSwitches();
    if (!read) return;
    const SoundSwitches switches = read();
    bgmOn = switches.soundBgmOn;
    // Must follow the assignment of bgmOn, which it reads to choose between starting and stopping.
    PlayBgm();
    fxOn = switches.soundEffectOn;
}

void SoundSystem::PlayDefaultButtonSound() {
    PlayNotDuplicateOneShot(defaultButtonSound, defaultButtonVolume);
}

}  // namespace ravenmark
