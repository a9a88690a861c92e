/*
 * Steps the loading screen through its fades frame by frame and checks when the covered work runs
 * and when the view hides. FadeOpen fades in, runs the work, then fades out; FadeClose does the
 * last part alone.
 */
#include "UiFixture.h"
#include "ui/LoadingView.h"

namespace ravenmark {
namespace {

struct LoadingTest : UiFixture {
    LoadingView* loading = AddView<LoadingView>();
    // Clip lengths chosen to fall on 0.1 s frames.
    LoadingTest() { loading->ani->clips = {{"LoadingViewOpen", 0.3f}, {"LoadingViewClose", 0.2f}}; }
};

TEST_F(LoadingTest, FadeOpenRunsTheWorkAfterTheFadeInAndUncoversItAFrameLater) {
    EXPECT_FALSE(loading->IsActive());
    int calls = 0;
    int ignored = 0;
    loading->FadeOpen([&] { ++calls; });
    EXPECT_TRUE(loading->IsActive());
    EXPECT_EQ(loading->ani->currentClip(), "LoadingViewOpen");

    // A request made while another is waiting is logged and dropped; its work never runs, as the
    // count of 0 below shows.
    loading->FadeOpen([&] { ++ignored; });
    EXPECT_TRUE(engine.log().Contains("LoadingView.FadeOpen"));

    engine.Run(2, 0.1f);
    EXPECT_EQ(calls, 0);
    engine.Run(1, 0.1f);  // 0.3 s: the fade-in has played
    EXPECT_EQ(calls, 1);
    // Frame 4 starts the 0.2 s fade-out, so the view is still active at frame 5 and hidden at
    // frame 6.
    engine.Run(1, 0.1f);
    EXPECT_EQ(loading->ani->currentClip(), "LoadingViewClose");
    engine.Run(1, 0.1f);
    EXPECT_TRUE(loading->IsActive());
    engine.Run(1, 0.1f);
    EXPECT_FALSE(loading->IsActive());
    engine.Run(10, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ignored, 0);

    // Once the work has run, a new fade is accepted.
    loading->FadeOpen([&] { ++calls; });
    engine.Run(3, 0.1f);
    EXPECT_EQ(calls, 2);
}

TEST_F(LoadingTest, FadeCloseRestartsAndHidesWhenTheFadeOutEnds) {
    loading->Open();
    loading->FadeClose();
    engine.Run(1, 0.1f);
    // Without the restart, the 0.2 s would be over after the next frame.
    loading->FadeClose();  // starts over
    engine.Run(1, 0.1f);
    EXPECT_TRUE(loading->IsActive());
    engine.Run(1, 0.1f);
    EXPECT_FALSE(loading->IsActive());
}

TEST_F(LoadingTest, AFadeOpenDuringTheStartUpFadeOutIsNotHiddenUnderIt) {
    loading->Open();
    loading->FadeClose();
    // Starts as false, so the test also fails if the work never runs. The older fade-out would end
    // at 0.2 s, before the work at 0.3 s, and must not hide the view.
    bool coveredWhenRun = false;
    loading->FadeOpen([&] { coveredWhenRun = loading->IsActive(); });
    engine.Run(3, 0.1f);
    EXPECT_TRUE(coveredWhenRun);
}

}  // namespace
}  // namespace ravenmark
