/*
 * Checks pop-ups that queue: opening one that is already showing stores the request, and closing
 * it shows the next request instead of hiding the view. The tests follow text, icon, colour, sound
 * and animation from one request to the next. The last test covers two views without a queue, one
 * closing a frame late and one that ignores the back key.
 */
#include "UiFixture.h"
#include "ui/LockView.h"
#include "ui/popups/PopupView.h"
#include "ui/popups/RatePopupView.h"
#include "ui/popups/SimpleMoneyRewardPopupView.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {
namespace {

using PopupTest = UiFixture;

TEST_F(PopupTest, QueuedMessagesShowOneAfterAnotherInThePositiveColour) {
    auto* popup = AddView<SimpleTextPopupView>();
    popup->OpenText("코인이 부족합니다.", false);
    popup->OpenText("스톤이 부족합니다.", false);
    popup->OpenText("스크롤이 부족합니다.", false);
    EXPECT_EQ(popup->displayText->text, "코인이 부족합니다.");
    EXPECT_EQ(popup->displayText->color, colors->textNegativeColor);
    // Three messages were opened; the first is on screen, so two wait.
    EXPECT_EQ(popup->popupQueue.size(), 2u);

    ButtonUnder(popup->rootView, "ButtonOk")->Click();
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(popup->displayText->text, "스톤이 부족합니다.");
    // The flag passed with a message affects the one shown at once; messages taken from the queue
    // appear in the positive colour, although these were opened with false.
    EXPECT_EQ(popup->displayText->color, colors->textPositiveColor);
    BackKey::Release();  // the back key closes it the same way
    EXPECT_EQ(popup->displayText->text, "스크롤이 부족합니다.");
    EXPECT_EQ(popup->displayText->color, colors->textPositiveColor);
    popup->Close();
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(escape->escapeActions.empty());

    // Within one frame the OK button's click and the next message's click are one sound.
    const auto& played = engine.headlessAudio().played;
    // No engine frame is run in this test, so all three messages fall into the same frame and a
    // single click is played.
    EXPECT_EQ(
        std::count_if(played.begin(), played.end(), [](const auto& p) { return p.clip == "ButtonClick"; }),
        1);
}

TEST_F(PopupTest, AMoneyRewardThenAScrollRewardShowInOrderEachWithItsKind) {
    auto* reward = AddView<SimpleMoneyRewardPopupView>();
    reward->Open("1500", MoneyType::Coin);
    // The first reward is still showing, so this one waits, and the checks below still see the
    // Coin reward.
    reward->Open("3", LootScrollType::RareEquipmentScroll);
    EXPECT_EQ(reward->displayText->text, "x1500");
    EXPECT_EQ(reward->iconImage->sprite, "UIIcons/Coin");
    EXPECT_EQ(reward->frameImage->color, colors->GetMoneyColor(MoneyType::Coin));

    reward->Close();
    EXPECT_TRUE(reward->IsActive());
    // Icon, frame and text colour must all change to the scroll's; anything left from the Coin
    // reward would fail here.
    EXPECT_EQ(reward->displayText->text, "x3");
    EXPECT_EQ(reward->iconImage->sprite, "UIIcons/RareEquipmentScroll");
    EXPECT_EQ(reward->frameImage->color, colors->GetScrollColor(LootScrollType::RareEquipmentScroll));
    EXPECT_EQ(reward->displayText->color, colors->GetScrollColor(LootScrollType::RareEquipmentScroll));

    const auto& played = engine.headlessAudio().played;
    // Stops the test if there are not two sounds, since the next lines index the second one.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].clip, "PositivePopup");
    EXPECT_FLOAT_EQ(played[1].volume, 0.7f);
}

TEST_F(PopupTest, ItemPopupsQueueFirstInFirstOutAndReplayTheirAnimation) {
    auto* popup = AddView<PopupView>();
    popup->OpenPopup("회복 물약", 3, "Potion");
    popup->OpenPopup("마나 물약", 5, "Ether");
    EXPECT_EQ(popup->countText->text, "3");
    Animation* ani = popup->rootView->GetComponent<Animation>();
    EXPECT_EQ(ani->currentClip(), "popup");
    // Three frames move the animation away from 0, so a time of 0 after the Close proves that it
    // was restarted.
    engine.Run(3);
    popup->Close();
    EXPECT_EQ(popup->displayText->text, "마나 물약");
    EXPECT_EQ(popup->iconImage->sprite, "Ether");
    EXPECT_FLOAT_EQ(ani->time(), 0.0f);
}

TEST_F(PopupTest, RatingClosesOneFrameLaterAndTheLockStaysUntilClosed) {
    auto* rate = AddView<RatePopupView>();
    auto* lock = AddView<LockView>();
    engine.Frame(1.0f / 60);  // the scene starts: the buttons are bound
    rate->Open();
    ButtonUnder(rate->rootView, "ButtonOk")->Click();
    // The OK button closes the view on the following frame, while ButtonClose further down closes
    // it at once.
    EXPECT_TRUE(rate->IsActive());
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(rate->IsActive());
    rate->Open();
    ButtonUnder(rate->rootView, "ButtonClose")->Click();
    EXPECT_FALSE(rate->IsActive());

    lock->InitOpen("클라우드 저장 중...");
    BackKey::Release();  // not closable by the back key
    // 600 frames are 10 seconds at 60 frames per second, enough to show that the lock does not go
    // away after a short wait. Close() is what ends it.
    engine.Run(600);
    EXPECT_TRUE(lock->IsActive());
    EXPECT_EQ(lock->centerText->text, "클라우드 저장 중...");
    lock->Close();
    EXPECT_FALSE(lock->IsActive());
}

}  // namespace
}  // namespace ravenmark
