/*
 * Plays sounds through SoundSystem, buttons and SoundPlay, and reads them back from the headless
 * audio's record of started clips. Hit sounds, and SoundPlay by default, are dropped when the same
 * clip started less than 0.05 scaled seconds ago; other one-shots overlap. The player's music and
 * effect switches come from a replaceable function that all tests share.
 */
#include <gtest/gtest.h>

#include "foundation/presentation/ButtonSound.h"
#include "foundation/presentation/SoundPlay.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

struct SoundSystemTest : ::testing::Test {
    HeadlessEngine engine;
    // This member and the next are initialised from engine, so engine has to stay declared above
    // them.
    SoundSystem* sound = engine.scene().CreateObject("System")->AddComponent<SoundSystem>();
    std::vector<HeadlessAudio::Played>& played = engine.headlessAudio().played;

    // The switch function is static and outlives the fixture. Left in place, it would mute sounds
    // in later tests.
    void TearDown() override { SoundSystem::PlayerSoundSwitches() = {}; }
    // Counts music starts as well as effects, since both go into the same record.
    int Count(const std::string& clip) const {
        return static_cast<int>(std::count_if(
            played.begin(), played.end(), [&](const HeadlessAudio::Played& p) { return p.clip == clip; }));
    }
    // With an empty clip name the button plays the default "ButtonClick".
    Button* MakeButton(const std::string& clip = "") {
        GameObject* obj = engine.scene().CreateObject("Button");
        Button* button = obj->AddComponent<Button>();
        ButtonSound* click = obj->AddComponent<ButtonSound>();
        click->aClip = clip;
        return button;
    }
};

TEST_F(SoundSystemTest, TenHitsInOneFramePlayTheHitSoundOnceAndOtherSoundsOverlap) {
    for (int i = 0; i < 10; ++i)
        sound->PlayDamagedSound(0.5f);
    // The critical sound has a window of its own, so it plays although a normal hit has just
    // sounded.
    sound->PlayDamagedCriSound(0.7f);
    EXPECT_EQ(Count("Damaged"), 1);
    EXPECT_EQ(Count("Critical"), 1);
    EXPECT_FLOAT_EQ(played.front().volume, 0.5f);

    // The window is 0.05 s of scaled time: at double speed it passes in 0.025 real seconds.
    engine.time().timeScale = 2.0f;
    // One frame of 0.02 s is 0.04 scaled seconds, still inside the window; the second frame makes
    // it 0.08 and the hit sounds again.
    engine.Run(1, 0.02f);
    sound->PlayDamagedSound(0.5f);
    EXPECT_EQ(Count("Damaged"), 1);
    engine.Run(1, 0.02f);
    sound->PlayDamagedSound(0.5f);
    EXPECT_EQ(Count("Damaged"), 2);

    // Plain one-shots always overlap.
    sound->PlaySuccessSound(0.7f);
    sound->PlaySuccessSound(0.7f);
    EXPECT_EQ(Count("Success"), 2);
}

TEST_F(SoundSystemTest, EffectsOffSilencesEveryEffectIncludingButtonsWhileMusicFollowsItsOwnSwitch) {
    // The first switch is music and the second is effects, so here only music may play.
    SoundSystem::PlayerSoundSwitches() = [] { return SoundSwitches{true, false}; };
    sound->LateStart();
    sound->PlayHomeBgm();
    sound->PlayBuffSound(0.4f);
    sound->PlayPositivePopupSound(0.7f);
    MakeButton()->Click();
    MakeButton("Special")->Click();
    // Of the five requests above, only the music start gets through.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].music);
    EXPECT_EQ(engine.headlessAudio().music, "HomeBgm");

    SoundSystem::PlayerSoundSwitches() = [] { return SoundSwitches{false, true}; };
    // Applies the changed switches to music already playing: with music off, the current track
    // stops and its name becomes empty.
    sound->RefreshSoundOnOff();
    EXPECT_EQ(engine.headlessAudio().music, "");
    MakeButton()->Click();
    EXPECT_EQ(Count("ButtonClick"), 1);
    EXPECT_FLOAT_EQ(played.back().volume, 0.4f);
}

TEST_F(SoundSystemTest, ButtonsPlayTheirOwnClipOrTheDefaultOnce) {
    Button* special = MakeButton("Special");
    special->Click();
    EXPECT_EQ(Count("Special"), 1);
    EXPECT_FLOAT_EQ(played.back().volume, 0.7f);

    // A copied button clicks once, not once for itself and once for its original.
    GameObject* copy = engine.scene().Instantiate(*special->gameObject());
    engine.Run(5);
    copy->GetComponent<Button>()->Click();
    // One play comes from the original and one from the copy. A total of 3 would mean the copy
    // also fired its original's handler.
    EXPECT_EQ(Count("Special"), 2);
}

TEST_F(SoundSystemTest, MusicRestartsTheSameClipAndFollowsTheBattleMode) {
    sound->PlayHomeBgm();
    sound->PlayHomeBgm();
    EXPECT_EQ(Count("HomeBgm"), 2);  // a second start restarts it from the beginning
    sound->PlayBattleBgm(BattleModeType::Devildom);
    EXPECT_EQ(engine.headlessAudio().music, "DevildomBgm");
    const size_t before = played.size();
    // A mode without music starts nothing, and neither does an empty clip name below, so the
    // record keeps its length.
    sound->PlayBattleBgm(BattleModeType::None);
    EXPECT_EQ(played.size(), before);
    sound->PlayBgm("", 1.0f);
    EXPECT_EQ(played.size(), before);
}

TEST_F(SoundSystemTest, SoundPlayStartsOnEveryShow) {
    GameObject* effect = engine.scene().CreateObject("Effect");
    effect->SetActive(false);
    SoundPlay* play = effect->AddComponent<SoundPlay>();
    play->audioClip = "Boom";
    effect->SetActive(true);
    effect->SetActive(false);
    // No frame runs in this test, so the clock stands still and this second show falls inside the
    // window. Setting isDuplicateSound lifts that limit.
    effect->SetActive(true);
    EXPECT_EQ(Count("Boom"), 1);  // no duplicates within 0.05 s
    play->isDuplicateSound = true;
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(Count("Boom"), 2);
}

}  // namespace
}  // namespace ravenmark
