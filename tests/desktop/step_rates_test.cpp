// The desktop's frame loop banks each frame's time and runs whole fixed steps: a battle on it,
// drawn on the field's display at 30, 60 or 144 frames a second with the speed switched on the
// way, is to the byte the battle the headless simulator plays leaping over its idle steps.
#include <gtest/gtest.h>

#include "battle/BattleModeView.h"
#include "battle/replay/InputFeed.h"
#include "battle/simulation/BattleSimulation.h"
#include "platform/UiElements.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/headless/HeadlessEngine.h"
#include "screens/battle/BattleFieldDisplay.h"

namespace ravenmark {
namespace {

TEST(DesktopSteps, TheRenderRateChangesNothingInTheBattle) {
    simulation::BattleSetup setup;
    setup.mode = BattleModeType::Dungeon;
    setup.stage = 1;
    setup.seed = 21;
    setup.inputs = {{.step = 301, .kind = "speed", .on = true}, {.step = 907, .kind = "speed", .on = false}};
    const simulation::BattleRun headless = simulation::RunBattle("", setup);
    ASSERT_FALSE(headless.outcome.timedOut);
    const std::string expected = replay::ToJson(headless.record);

    setup.beforeStart = [](Scene& scene) {
        scene.CreateObject("Main Camera")->AddComponent<Camera>();
        BattleFieldDisplay::Build(*BattleModeView::Inst());
    };
    for (int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        HeadlessEngine engine(HeadlessOptions{.seed = setup.seed});
        DesktopAppOptions options;
        options.offscreen = true;
        options.width = 320;
        options.height = 180;
        DesktopApp app(engine, options);
        ASSERT_TRUE(app.ok()) << app.error();
        BattleModeView* battle = simulation::BeginBattle(engine, "", setup);
        replay::InputFeed inputs(setup.inputs);
        app.SetBeforeStep([&] { inputs.PlayDue(*battle, engine.time().frameCount); });
        // The desktop measures its frames in float seconds.
        const float frameSeconds = static_cast<float>(1.0 / rate);
        for (int frame = 0; battle->recorder.recording() && frame < 60 * 60 * rate; ++frame)
            app.Frame(frameSeconds);
        EXPECT_EQ(inputs.refused(), 0);
        EXPECT_EQ(replay::ToJson(battle->recorder.record()), expected);
        battle->ClearBattleStage();
    }
}

}  // namespace
}  // namespace ravenmark
