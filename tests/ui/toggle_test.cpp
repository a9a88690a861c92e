/*
 * Checks how tabs sharing a group name drive their own look and an optional page through
 * ToggleButtonSystem. The fixture builds three tabs, two with a page and one without. Each test
 * first calls JoinAll to put them into the group, then clicks a tab or calls the system and reads
 * the lit flags and the pages' active state.
 */
#include "UiFixture.h"
#include "ui/ToggleButtonBase.h"
#include "ui/ToggleButtonSystem.h"
#include "ui/ToggleViewBase.h"

namespace ravenmark {
namespace {

// A tab whose look is its label's colour.
struct Tab final : ComponentOf<Tab, ToggleButtonBase> {
    // Starts true, so the false seen after joining proves that InactiveAction ran.
    bool lit = true;
    void ActiveAction() override { lit = true; }
    void InactiveAction() override { lit = false; }
};
struct PageA final : ComponentOf<PageA, ToggleViewBase<PageA>> {};
struct PageB final : ComponentOf<PageB, ToggleViewBase<PageB>> {};

struct ToggleTest : UiFixture {
    ToggleButtonSystem* toggles =
        system->CreateChild("ToggleButtonSystem")->AddComponent<ToggleButtonSystem>();
    PageA* pageA = AddView<PageA>();
    PageB* pageB = AddView<PageB>();
    // Members initialise in declaration order, so the pages must stay above the tabs that take
    // them.
    Tab* one = MakeTab(1, pageA);
    Tab* two = MakeTab(2, pageB);
    Tab* plain = MakeTab(3, nullptr);

    Tab* MakeTab(int number, IToggleViewBase* view) {
        GameObject* obj = canvas->CreateChild("Tab" + std::to_string(number));
        obj->AddComponent<Button>();
        Tab* tab = obj->AddComponent<Tab>();
        tab->number = number;
        tab->toggleGroupName = "HomeBottomButtons";
        tab->targetToggleView = view;
        return tab;
    }
    void JoinAll() {
        for (Tab* tab : {one, two, plain})
            tab->LateStart();
    }
};

TEST_F(ToggleTest, JoiningDimsEachTabAndClickingTheActiveTabKeepsItActive) {
    JoinAll();
    EXPECT_FALSE(one->lit);
    EXPECT_FALSE(plain->lit);
    EXPECT_EQ(toggles->toggleButtons["HomeBottomButtons"].size(), 3u);

    one->gameObject()->GetComponent<Button>()->Click();
    one->gameObject()->GetComponent<Button>()->Click();
    EXPECT_TRUE(one->lit);
    EXPECT_TRUE(pageA->ActiveSelf());
    EXPECT_FALSE(two->lit);
    EXPECT_FALSE(pageB->ActiveSelf());

    // Number 2 is the tab that owns pageB, so the page opened by the clicks closes again.
    toggles->ActiveToggleViewByNameNumber("HomeBottomButtons", 2);
    EXPECT_FALSE(pageA->ActiveSelf());
    EXPECT_TRUE(pageB->ActiveSelf());
    EXPECT_FALSE(plain->lit);  // a tab without a view is left alone
}

TEST_F(ToggleTest, ActivatingOneTabTouchesNoOtherAndDeactivationFollowsTheGroup) {
    JoinAll();
    toggles->ActiveToggleButton("HomeBottomButtons", 2);
    toggles->ActiveToggleButton("HomeBottomButtons", 1);
    // ActiveToggleButton leaves the earlier tab's page open, where ActiveToggleViewByNameNumber
    // closes it in the test above.
    EXPECT_TRUE(pageA->ActiveSelf());
    EXPECT_TRUE(pageB->ActiveSelf());

    toggles->InactiveToggleButton(one);
    EXPECT_FALSE(one->lit);
    EXPECT_FALSE(pageA->ActiveSelf());
    toggles->InactiveAllToggleBy("HomeBottomButtons");
    EXPECT_FALSE(pageB->ActiveSelf());
    // With an unknown group there is no state to compare; both calls just have to return.
    toggles->InactiveAllToggleBy("NoSuchGroup");
    toggles->ActiveToggleButton("NoSuchGroup", 1);

    // A destroyed tab leaves its group.
    engine.scene().Destroy(two->gameObject());
    // Three joined and one destroyed leave two, already before the next frame runs.
    EXPECT_EQ(toggles->toggleButtons["HomeBottomButtons"].size(), 2u);
    engine.Frame(0.1f);
}

}  // namespace
}  // namespace ravenmark
