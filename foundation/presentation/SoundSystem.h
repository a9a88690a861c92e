#pragma once
#include <functional>
#include <map>
#include <string>

#include "foundation/Enums.h"
#include "foundation/ILateStart.h"
#include "foundation/Singletons.h"

namespace ravenmark {

// The player's two sound switches, as the player info database stores them.
struct SoundSwitches {
    bool soundBgmOn = true;
    bool soundEffectOn = true;
};

// Music and effect sounds. Clips are named by strings; an empty name is a
// missing clip and plays nothing. Effects respect the effect switch, music its
// own switch, and the no-duplicate plays start one clip at most once per 0.05
// s of scaled time however many hits land in that time.
class SoundSystem final : public ComponentOf<SoundSystem, SimpleStaticSerializedMono<SoundSystem>>,
                          public ILateStart {
  public:
    static constexpr double kDuplicateWindowSeconds = 0.05;

    // Where the player's switches are read from; the composition root sets it
    // once the player info database exists. Unset, the switches stay as they are.
    static std::function<SoundSwitches()>& PlayerSoundSwitches();

    // The music output: one clip at a time, restarted from its beginning by PlayBgm().
    struct MusicSource {
        std::string clip;
        float volume = 1.0f;
    };
    MusicSource bgmAudioSource;

    bool bgmOn = true;
    bool fxOn = true;

    std::string defaultButtonSound = "ButtonClick";
    float defaultButtonVolume = 0.4f;

    std::string homeBgm = "HomeBgm";
    float homeBgmVolume = 0.5f;
    std::string adventureBgm = "AdventureBgm";
    float adventureBgmVolume = 0.5f;
    std::string middleEarthBgm = "MiddleEarthBgm";
    float middleEarthBgmVolume = 0.5f;
    std::string bossBgm = "BossBgm";
    float bossBgmVolume = 0.5f;
    std::string dungeonBgm = "DungeonBgm";
    float dungeonBgmVolume = 0.5f;
    std::string spiritEarthBgm = "SpiritEarthBgm";
    float spiritEarthBgmVolume = 0.5f;
    std::string devildomBgm = "DevildomBgm";
    float devildomBgmVolume = 0.5f;

    std::string successSound = "Success";
    std::string failedSound = "Failed";
    std::string positivePopupSound = "PositivePopup";
    std::string negativePopupSound = "NegativePopup";
    std::string battleResultSound = "BattleResult";

    std::string behaviourSound = "Behaviour";
    std::string bulletBehaviourSound = "BulletBehaviour";
    std::string damagedSound = "Damaged";
    std::string damagedEffectSound = "DamagedEffect";
    std::string criSound = "Critical";
    std::string dodgeSound = "Dodge";
    std::string missSound = "Miss";
    std::string blockSound = "Block";
    std::string dieSound = "Die";
    std::string buffSound = "Buff";
    std::string debuffSound = "Debuff";
    std::string recoverySound = "Recovery";
    std::string resistSound = "Resist";
    std::string invincibilitySound = "Invincibility";
    std::string characteShowSound = "CharacterShow";
    std::string levelUpSound = "LevelUp";

    // Plays of each clip started within the last 0.05 s.
    std::map<std::string, int> duplicateAudioCounts;

    void PlayOneShot(const std::string& clip, float volume);
    void PlayNotDuplicateOneShot(const std::string& clip, float volume);
    void PlayBgm(const std::string& clip, float volume);
    void PlayBgm();
    void PlayHomeBgm();
    void PlayBattleBgm(BattleModeType battleModeType);
    void RefreshSoundOnOff();
    void PlayDefaultButtonSound();

    void PlaySuccessSound(float volume) { PlayOneShot(successSound, volume); }
    void PlayFailedPopupSound(float volume) { PlayOneShot(failedSound, volume); }
    void PlayPositivePopupSound(float volume) { PlayOneShot(positivePopupSound, volume); }
    void PlayNegativePopupSound(float volume) { PlayOneShot(negativePopupSound, volume); }
    void PlayBattleResultSound(float volume) { PlayOneShot(battleResultSound, volume); }
    void PlayBehaviourSound(float volume) { PlayNotDuplicateOneShot(behaviourSound, volume); }
    void PlayBulletBehaviourSound(float volume) { PlayNotDuplicateOneShot(bulletBehaviourSound, volume); }
    void PlayDebuffSound(float volume) { PlayNotDuplicateOneShot(debuffSound, volume); }
    void PlayDamagedEffectSound(float volume) { PlayNotDuplicateOneShot(damagedEffectSound, volume); }
    void PlayDamagedSound(float volume) { PlayNotDuplicateOneShot(damagedSound, volume); }
    void PlayMissSound(float volume) { PlayNotDuplicateOneShot(missSound, volume); }
    void PlayBlockSound(float volume) { PlayNotDuplicateOneShot(blockSound, volume); }
    void PlayDodgeSound(float volume) { PlayNotDuplicateOneShot(dodgeSound, volume); }
    void PlayDamagedCriSound(float volume) { PlayNotDuplicateOneShot(criSound, volume); }
    void PlayDieSound(float volume) { PlayNotDuplicateOneShot(dieSound, volume); }
    void PlayRecoverySound(float volume) { PlayNotDuplicateOneShot(recoverySound, volume); }
    void PlayBuffSound(float volume) { PlayNotDuplicateOneShot(buffSound, volume); }
    void PlayResistSound(float volume) { PlayNotDuplicateOneShot(resistSound, volume); }
    void PlayInvincibilitySound(float volume) { PlayNotDuplicateOneShot(invincibilitySound, volume); }

    void LateStart() override { RefreshSoundOnOff(); }
    // A hidden service loses its timers; the counts they would have lowered go with them.
    void OnDisable() override { duplicateAudioCounts.clear(); }

  private:
    Routine ReleaseDuplicate(std::string clip);
};

}  // namespace ravenmark
