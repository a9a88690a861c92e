#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/BattleModeView.h"
#include "battle/replay/BattleRecord.h"
#include "battle/simulation/BattleSimulation.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/ObjectPool.h"
#include "platform/Scene.h"
#include "player/UserInfoDatabase.h"
#include "screens/battle/BattleFieldDisplay.h"
#include "screens/battle/BattleScreenView.h"
#include "screens/battle/EffectResources.h"
#include "screens/battle/FloatingTexts.h"
#include "support/TestFolders.h"

namespace ravenmark {
namespace {

std::vector<replay::BattleRecord> Corpus() {
    std::vector<replay::BattleRecord> records;
    for (const auto& entry : std::filesystem::directory_iterator(test::ReplayFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        records.push_back(replay::FromJson(text.str()));
    }
    return records;
}

// Counts the floating texts begun while the battle runs, and stands for a busier
// look: every frame it scatters something more from the presentation stream.
struct TextWatch final : ComponentOf<TextWatch> {
    FloatingTexts* texts = nullptr;
    int* seen = nullptr;
    void Update(float) override {
        *seen += static_cast<int>(texts->Shown().size());
        BattleModeView::Inst()->random.presentation().Range(-1.0f, 1.0f);
    }
};

// While a wave is fought, the screen around the field shows the controller's
// stage, wave, counters and automatic play; without a display, the battle's
// interface root stays empty and no visual is made. Counts the frames that
// show otherwise, and the most pools the battle filled (the combatants'
// own, and with a display the floating texts' and the visuals').
struct ScreenWatch final : ComponentOf<ScreenWatch> {
    BattleScreenView* screen = nullptr;  // none: the battle has no display
    int* looked = nullptr;
    int* wrong = nullptr;
    size_t* pools = nullptr;
    void Update(float) override {
        const BattleModeView& battle = *BattleModeView::Inst();
        *pools = std::max(*pools, ObjectPool::Inst()->list.size());
        if (!screen) {
            *wrong += battle.rootUiView->childCount() == 0 ? 0 : 1;
            ++*looked;
            return;
        }
        if (battle.curBattleStateType != BattleModeView::BattleStateType::WavePlaying) return;
        const StageData& stage = *battle.curStageData;
        const std::string wave =
            "WAVE " + std::to_string(battle.curWaveNum + 1) + "/" + std::to_string(stage.waveDatas.size());
        const bool on = UserInfoDatabase::Inst().autoBattle;
        const bool shows =
            screen->stageText->text == "STAGE " + std::to_string(stage.stageNum) &&
            screen->waveText->text == wave &&
            screen->turnText->text ==
                BattleCounterText("USED TURN : ", battle.curUsedTurn, stage.maximumTurn, 0.8f, 0.95f) &&
            screen->itemCountText->text ==
                BattleCounterText("USED ITEM : ", battle.curUsedItem, stage.maximumItemCount, 0.71f, 0.91f) &&
            screen->autoButton->gameObject()->GetComponentInChildren<Text>(true)->text ==
                (on ? "AUTO\nON" : "AUTO\nOFF");
        *wrong += shows ? 0 : 1;
        ++*looked;
    }
};

TEST(BattleDisplay, TheScreenAroundTheFieldFollowsTheControllerAndABattleWithoutADisplayBuildsNoneOfIt) {
    // A climb of several waves, and stages when it is won.
    const std::vector<replay::BattleRecord> corpus = Corpus();
    const auto climb = std::find_if(corpus.begin(), corpus.end(), [](const replay::BattleRecord& r) {
        return r.mode == BattleModeType::Adventure && r.stage == 1;
    });
    ASSERT_NE(climb, corpus.end());
    size_t unshownPools = 0;
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "with the field's display" : "without a display");
        simulation::BattleSetup setup = simulation::SetupOf(*climb);
        int looked = 0, wrong = 0;
        size_t pools = 0;
        setup.beforeStart = [&](Scene& scene) {
            ScreenWatch* watch = scene.CreateObject("ScreenWatch")->AddComponent<ScreenWatch>();
            watch->pools = &pools;
            if (shown) {
                scene.CreateObject("Colors")->AddComponent<ColorSystem>();
                scene.CreateObject("Effects")->AddComponent<EffectResources>()->LoadFromContent();
                watch->screen = BattleFieldDisplay::Build(*BattleModeView::Inst())->screen;
            }
            watch->looked = &looked;
            watch->wrong = &wrong;
        };
        setup.leapIdleSteps = false;
        simulation::RunBattle("", setup);
        EXPECT_GT(looked, 0);
        EXPECT_EQ(wrong, 0);
        if (shown) {
            EXPECT_GT(pools, unshownPools + 1) << "the floating texts' pool and the visuals' pools";
        } else {
            unshownPools = pools;
        }
    }
}

// The rules report to a display and never read it: the field's display (texts,
// scatter, reactions, sounds, the visuals of skills and lasting effects), even
// with more scatter drawn every frame, and no display at all give the same
// battle, to the byte.
TEST(BattleDisplay, ABattleShownOnTheFieldPlaysAsOneWithNoDisplayAtAll) {
    const std::vector<replay::BattleRecord> corpus = Corpus();
    ASSERT_GE(corpus.size(), 3u);
    for (const replay::BattleRecord& recorded : corpus) {
        SCOPED_TRACE(recorded.stage);
        simulation::BattleSetup setup = simulation::SetupOf(recorded);
        const std::string unshown = replay::ToJson(simulation::RunBattle("", setup).record);

        int textsSeen = 0;
        setup.beforeStart = [&textsSeen](Scene& scene) {
            scene.CreateObject("Colors")->AddComponent<ColorSystem>();
            scene.CreateObject("Effects")->AddComponent<EffectResources>()->LoadFromContent();
            BattleFieldDisplay* display = BattleFieldDisplay::Build(*BattleModeView::Inst());
            TextWatch* watch = scene.CreateObject("TextWatch")->AddComponent<TextWatch>();
            watch->texts = display->floatingTexts;
            watch->seen = &textsSeen;
        };
        const std::string shown = replay::ToJson(simulation::RunBattle("", setup).record);
        EXPECT_GT(textsSeen, 0) << "the display was shown the battle";
        EXPECT_EQ(shown, unshown);
    }
}

}  // namespace
}  // namespace ravenmark
