/*
 * Checks the sounds that are computed from clip names. Effects must be loud enough, short and
 * mostly different from each other, while music must be long and join up at the loop. Comparing
 * whole sample vectors in a set shows both repeatability and variety.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/desktop/Synthesiser.h"

namespace ravenmark {
namespace {

// Largest distance from silence, or 0 for no samples. Working in int keeps -32768 from
// overflowing: it gives 32768, which the 32767 limit in the effects test then rejects.
int Peak(const SynthSound& s) {
    int peak = 0;
    for (int16_t v : s.samples)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST(Synthesiser, EveryNamedEffectIsAudibleShortAndItsOwn) {
    const char* clips[] = {
        "defaultButtonSound", "successSound",       "failedSound",    "positivePopupSound",
        "negativePopupSound", "battleResultSound",  "behaviourSound", "bulletBehaviourSound",
        "damagedSound",       "damagedEffectSound", "criSound",       "dodgeSound",
        "missSound",          "blockSound",         "dieSound",       "buffSound",
        "debuffSound",        "recoverySound",      "resistSound",    "invincibilitySound",
        "characteShowSound",  "levelUpSound",       "fx_explosion_03"};
    std::set<std::vector<int16_t>> distinct;
    for (const char* clip : clips) {
        const SynthSound s = SynthesiseEffect(clip);
        EXPECT_GT(Peak(s), 3000) << clip;
        EXPECT_LE(Peak(s), 32767) << clip;
        EXPECT_GT(s.Seconds(), 0.03) << clip;
        EXPECT_LT(s.Seconds(), 1.5) << clip;
        distinct.insert(s.samples);
    }
    // Pairs of names that share a recipe on purpose (a dodge and a miss both whoosh).
    EXPECT_GE(distinct.size(), std::size(clips) - 3);
}

TEST(Synthesiser, TheSameNameGivesTheSameSamples) {
    EXPECT_EQ(SynthesiseEffect("criSound").samples, SynthesiseEffect("criSound").samples);
    // A name outside the list above still yields a sound, fixed by the name alone.
    EXPECT_EQ(SynthesiseEffect("some designer clip").samples, SynthesiseEffect("some designer clip").samples);
    EXPECT_NE(SynthesiseEffect("clip A").samples, SynthesiseEffect("clip B").samples);
}

TEST(Synthesiser, EachModeHasItsOwnLoopingTrack) {
    std::set<std::vector<int16_t>> tracks;
    for (const char* clip : {"homeBgm", "adventureBgm", "middleEarthBgm", "bossBgm", "dungeonBgm",
                             "spiritEarthBgm", "devildomBgm"}) {
        const SynthSound s = SynthesiseMusic(clip);
        EXPECT_GT(s.Seconds(), 8.0) << clip;
        EXPECT_GT(Peak(s), 3000) << clip;
        // The loop joins itself: the last and first samples are close, no click at the seam.
        const int first = s.samples[0], last = s.samples[s.samples.size() - 2];
        EXPECT_LT(std::abs(first - last), 3000) << clip;
        tracks.insert(s.samples);
    }
    EXPECT_EQ(tracks.size(), 7u);
}

}  // namespace
}  // namespace ravenmark
