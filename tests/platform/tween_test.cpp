/*
 * Drives the engine's tweens by stepping a headless engine in fixed frames and checks where the
 * objects end up. Each test builds its own engine and scene, starts tweens, advances with Frame or
 * Run, and then reads transforms, colours and handles.
 */
#include <gtest/gtest.h>

#include "platform/UiElements.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

TEST(TweenTest, MoveEasesOutQuadAndCompletesOnce) {
    HeadlessEngine engine;
    GameObject* o = engine.scene().CreateObject("o");
    int completed = 0;
    TweenHandle h = engine.tweens().Move(o, {10, 0, 0}, 1.0f);
    engine.tweens().OnComplete(h, [&] { ++completed; });
    engine.Run(5, 0.1f);
    EXPECT_NEAR(o->transform().position().x, 10 * 0.5f * 1.5f, 1e-4);  // t(2-t) at t = 0.5
    // Eleven frames in all go past 1.0 s, so rounding in the sum of 0.1f steps cannot leave the
    // tween just short of its end.
    engine.Run(6, 0.1f);
    EXPECT_FLOAT_EQ(o->transform().position().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(engine.tweens().IsPlaying(h));
}

TEST(TweenTest, ShakeReturnsToRestAndFadeUsesScaledTime) {
    HeadlessEngine engine;
    GameObject* o = engine.scene().CreateObject("o");
    o->transform().localPosition = {3, 4, 0};
    Image* image = o->AddComponent<Image>();
    engine.tweens().ShakePosition(o, 0.5f, 0.3f, 20, 90, true);
    engine.tweens().FadeAlpha(o, 0.0f, 0.5f);
    // At this scale three frames of 0.1 s count as 0.6 s, past the fade's 0.5 s. Unscaled they
    // would be 0.3 s and alpha would still be above 0.
    engine.time().timeScale = 2.0f;
    engine.Frame(0.1f);
    EXPECT_NE(o->transform().localPosition, (Vector3{3, 4, 0}));
    engine.Run(2, 0.1f);
    EXPECT_EQ(o->transform().localPosition, (Vector3{3, 4, 0}));
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST(TweenTest, KilledTweensAndTweensOfDestroyedObjectsStop) {
    HeadlessEngine engine;
    GameObject* a = engine.scene().CreateObject("a");
    GameObject* b = engine.scene().CreateObject("b");
    bool called = false;
    TweenHandle ha = engine.tweens().Scale(a, {2, 2, 2}, 1.0f);
    engine.tweens().OnComplete(ha, [&] { called = true; });
    engine.tweens().Scale(b, {2, 2, 2}, 1.0f);
    engine.Frame(0.1f);
    engine.tweens().Kill(ha);
    engine.scene().Destroy(b);
    // Twenty frames are 2 s, twice the tweens' length, so a tween that survived would have
    // finished and shown up in the checks.
    engine.Run(20, 0.1f);
    EXPECT_FALSE(called);
    EXPECT_EQ(engine.tweens().playingCount(), 0u);
    EXPECT_LT(a->transform().localScale.x, 2.0f);
}

}  // namespace
}  // namespace ravenmark
