/*
 * Checks how the back key walks through the open views that can be closed. Opened views register
 * in escape->escapeActions, and each BackKey::Release closes the one opened last. With none left,
 * the press opens the quit pop-up instead, provided one was added. The lock screen and a hidden
 * escape system both suspend this.
 */
#include "UiFixture.h"
#include "ui/BaseViewEscape.h"
#include "ui/LockView.h"
#include "ui/popups/EscapePopupView.h"
#include "ui/popups/NoticePopupView.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {
namespace {

// Counts the quit callbacks, so the test can tell exactly one from none or a repeated one.
struct QuitProbe final : ComponentOf<QuitProbe> {
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

// Adds nothing to BaseViewEscape. Two instances of this one type show that views are tracked by
// object and not by kind.
struct Sheet final : ComponentOf<Sheet, BaseViewEscape> {};

using EscapeTest = UiFixture;

TEST_F(EscapeTest, OpeningAClosableViewTwiceRegistersItOnceAndOneBackPressClosesIt) {
    auto* notice = AddView<NoticePopupView>();
    notice->SimpleOpen("a", true);
    // The second opening still takes effect on a view already listed: the text turns to the
    // negative color while the list stays at one entry.
    notice->SimpleOpen("b", false);
    EXPECT_EQ(escape->escapeActions.size(), 1u);
    EXPECT_EQ(notice->displayText->color, notice->negativeTextColor);
    BackKey::Release();
    EXPECT_FALSE(notice->IsActive());
    EXPECT_TRUE(escape->escapeActions.empty());

    // Hidden by other means, it stays listed until its Close runs.
    notice->Open();
    // Switching off the root view directly bypasses Close, so the entry remains and the next press
    // is spent on removing it.
    notice->rootView->SetActive(false);
    EXPECT_TRUE(escape->Contains(notice));
    BackKey::Release();
    EXPECT_FALSE(escape->Contains(notice));
}

TEST_F(EscapeTest, TwoPopupsCloseLastFirstThenTheQuitPopupOpensAndItsExitQuits) {
    auto* text = AddView<SimpleTextPopupView>();
    auto* notice = AddView<NoticePopupView>();
    auto* quit = AddView<EscapePopupView>();
    QuitProbe* probe = system->AddComponent<QuitProbe>();
    text->OpenText("first", false);
    notice->SimpleOpen("second", true);

    BackKey::Release();
    EXPECT_TRUE(text->IsActive());
    EXPECT_FALSE(notice->IsActive());
    BackKey::Release();
    EXPECT_FALSE(text->IsActive());
    // This press was used up by closing the first pop-up; the quit pop-up needs a further one with
    // nothing left open.
    EXPECT_FALSE(quit->IsActive());
    BackKey::Release();
    EXPECT_TRUE(quit->IsActive());

    // Closing the quit pop-up returns to the game; the exit button quits cleanly.
    BackKey::Release();
    EXPECT_FALSE(quit->IsActive());
    EXPECT_FALSE(engine.quitRequested());
    // The previous press closed the quit pop-up, so it is opened again before its exit button is
    // clicked.
    BackKey::Release();
    ButtonUnder(quit->rootView, "ButtonExitApp")->Click();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(probe->quits, 1);
}

TEST_F(EscapeTest, ManyViewsOfOneKindEachCloseThemselves) {
    GameObject* a = canvas->CreateChild("SheetA");
    // The children are created before the Sheet components, since each view takes its root view
    // from them.
    a->CreateChild("RootView");
    GameObject* b = canvas->CreateChild("SheetB");
    b->CreateChild("Body");
    Sheet* first = a->AddComponent<Sheet>();
    Sheet* second = b->AddComponent<Sheet>();
    EXPECT_EQ(second->rootView->name, "Body");  // the first child when none is named RootView
    EXPECT_FALSE(first->IsActive());
    first->Open();
    second->Open();
    BackKey::Release();
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());

    // A destroyed view leaves the list instead of being closed later.
    engine.scene().Destroy(a);
    EXPECT_TRUE(escape->escapeActions.empty());
    engine.Frame(0.1f);
}

TEST_F(EscapeTest, WhileTheLockScreenShowsTheBackKeyClosesNothingAndOffersNoQuit) {
    auto* text = AddView<SimpleTextPopupView>();
    auto* quit = AddView<EscapePopupView>();
    auto* lock = AddView<LockView>();
    lock->InitOpen("wait");
    BackKey::Release();
    EXPECT_FALSE(quit->IsActive());
    text->OpenText("done", true);
    BackKey::Release();
    // The pop-up was opened after the lock screen, yet the press does not reach it either.
    EXPECT_TRUE(text->IsActive());
    lock->Close();
    BackKey::Release();
    EXPECT_FALSE(text->IsActive());
    BackKey::Release();
    EXPECT_TRUE(quit->IsActive());
}

TEST_F(EscapeTest, AHiddenEscapeSystemIgnoresTheBackKey) {
    auto* quit = AddView<EscapePopupView>();
    escape->gameObject()->SetActive(false);
    BackKey::Release();
    EXPECT_FALSE(quit->IsActive());
    // The press made while hidden is not kept. Were it replayed now, the next one would close the
    // quit pop-up again and the last check would fail.
    escape->gameObject()->SetActive(true);
    BackKey::Release();
    EXPECT_TRUE(quit->IsActive());
}

}  // namespace
}  // namespace ravenmark
