#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/BattleModeView.h"
#include "battle/replay/BattleRecord.h"
#include "battle/simulation/BattleSimulation.h"
#include "foundation/presentation/ColorSystem.h"
#include "platform/Scene.h"
#include "screens/battle/BattleFieldDisplay.h"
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

// The rules report to a display and never read it: the field's display (texts,
// scatter, reactions, sounds), even with more scatter drawn every frame, and no
// display at all give the same battle, to the byte.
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
