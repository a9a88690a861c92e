#include <map>
#include <regex>
#include <set>

#include "data/localization/LocalizationDataTable.h"
#include "foundation/presentation/PresentationNames.h"
#include "screens/SceneReloadFixture.h"
#include "screens/stages/BattleSelectView.h"

namespace ravenmark {
namespace {

// Every text the game looks up while it starts and while each screen opens, in each language.
struct LocalizationKeysTest : SceneReloadFixture {
    std::set<std::string> lookedUp;

    void SetUp() override {
        LocalizationDataTable::onLookUp = [this](const std::string& key) { lookedUp.insert(key); };
        SceneReloadFixture::SetUp();
    }
    void TearDown() override {
        LocalizationDataTable::onLookUp = nullptr;
        SceneReloadFixture::TearDown();
    }
    // Opens every tab of the home bar that shows, and the stage screen of the first mode.
    void WalkTheScreens() {
        for (int tab = 1; tab <= 9; ++tab) {
            GameObject* button = canvas->Find("HomeView/RootView/BottomBar/Tab" + std::to_string(tab));
            if (button && button->activeInHierarchy()) button->GetComponent<Button>()->Click();
            engine.Run(2);
        }
        Press("HomeView/RootView/BottomBar/Tab1");
        if (BattleSelectView* modes = BattleSelectView::Inst()) modes->ButtonSelectBattleMode(1);
        engine.Run(2);
    }
};

// A text is a key when it reads like one: a name of letters, digits and underscores. Other texts
// (numbers, counts such as "x10", the Korean messages, rich text) are shown as they are.
bool LooksLikeAKey(const std::string& text) {
    static const std::regex key("[A-Za-z][A-Za-z0-9_]*"), count("x[0-9]+");
    return std::regex_match(text, key) && !std::regex_match(text, count);
}

// Names the game shows as they are in every language: the grades and roles of characters, and the
// word an upgrade flashes.
std::set<std::string> NamesShownAsTheyAre() {
    std::set<std::string> names = {"SUCCESS"};
    for (int grade = 0; grade <= 4; ++grade)
        names.insert(GradeTypeName(static_cast<GradeType>(grade)));
    for (int role = 0; role <= 5; ++role)
        names.insert(BattlePositionTypeName(static_cast<BattlePositionType>(role)));
    return names;
}

// A text already translated (a second look-up of the same element) is no key.
bool IsATranslation(const LocalizationDataTable& table, const std::string& text) {
    for (const auto& row : table.localizationList)
        if (text == row.kr || text == row.en || text == row.jp) return true;
    return false;
}

TEST_F(LocalizationKeysTest, EveryKeyAScreenUsesIsTranslatedInAllThreeLanguages) {
    for (SystemLanguage language :
         {SystemLanguage::Korean, SystemLanguage::English, SystemLanguage::Japanese}) {
        if (language != UserInfoDatabase::Inst().language) {
            UserInfoDatabase::Inst().language = language;
            engine.ReloadScene();
            RunReload();
        }
        WalkTheScreens();
    }
    const LocalizationDataTable& table = LocalizationDataTable::Inst();
    std::map<std::string, std::string> missing;  // key -> the languages it lacks
    const std::set<std::string> asTheyAre = NamesShownAsTheyAre();
    for (const std::string& text : lookedUp) {
        if (!LooksLikeAKey(text) || asTheyAre.count(text) ||
            (!table.Find(text) && IsATranslation(table, text)))
            continue;
        const LocalizationDataTable::LocalizationData* row = table.Find(text);
        std::string lacks;
        if (!row || row->kr.empty()) lacks += " kr";
        if (!row || row->en.empty()) lacks += " en";
        if (!row || row->jp.empty()) lacks += " jp";
        if (!lacks.empty()) missing[text] = lacks;
    }
    std::string listed;
    for (const auto& [key, lacks] : missing)
        listed += "\n  " + key + ":" + lacks;
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys lack a translation:" << listed;
    EXPECT_GT(lookedUp.size(), 100u);  // the walk reached the screens
}

}  // namespace
}  // namespace ravenmark
