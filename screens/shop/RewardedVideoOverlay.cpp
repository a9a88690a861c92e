/*
 * Keeps a full-screen view in step with the simulated ad service by polling it. Each Update asks
 * the service which video is showing, opens or closes the view to match and redraws the count, so
 * nobody has to tell the overlay that a video began. A press on the close button goes the other
 * way, through Close to the video itself.
 */
#include "screens/shop/RewardedVideoOverlay.h"

#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

namespace style = widget_style;

void RewardedVideoOverlay::BuildView(ViewBuilder& self) {
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    root.AddImage("", Color{0.02f, 0.02f, 0.05f, 1.0f});  // the video fills the screen and takes every press
    root.Child("Screen").Size(1280, 720).At(0, 40).AddImage(style::kPanelSprite, style::kCardColor);
    titleText =
        root.Child("TitleText").Size(1100, 90).At(0, 300).AddText("ui_video_title", style::kTitleFontSize);
    titleText->color = style::kTitleColor;
    secondsText = root.Child("SecondsText").Size(600, 300).At(0, 60).AddText("", 220);
    secondsText->color = style::kSecondaryTextColor;
    countdownText = root.Child("CountdownText").Size(1100, 80).At(0, -170).AddText("", 48);
    countdownText->color = style::kBodyColor;
    closeButton = AddSecondaryButton(
        root.Child("ButtonClose")
            .Size(220, 90)
            .At(style::kCanvasWidth / 2 - 160, style::kCanvasHeight / 2 - 80),
        [this] { ButtonClose(); }, "ui_close");
}

void RewardedVideoOverlay::Update(float) {
    const SimulatedRewardedAd* video = ads ? ads->Showing() : nullptr;
    if (!video) {
        // The base Close is called directly because there is no video left to end; the override
        // here is for the viewer's own closing.
        if (IsActive()) BaseViewEscapeStatic::Close();
        return;
    }
    // The view opens itself here, so Update has to keep running while it is closed.
    if (!IsActive()) {
        gameObject()->SetAsLastSibling();  // over every screen and pop-up
        Open();
    }
    Refresh(*video);
}

void RewardedVideoOverlay::Refresh(const SimulatedRewardedAd& video) {
    if (video.earned()) {
        secondsText->text = "0";
        countdownText->text = Localize("ui_video_earned");
        countdownText->color = style::kTitleColor;
    } else {
        secondsText->text = std::to_string(video.secondsLeft());
        countdownText->text = FormatText(Localize("ui_video_countdown"), video.secondsLeft());
        countdownText->color = style::kBodyColor;
    }
}

void RewardedVideoOverlay::ButtonClose() {
    Close();
}

// Hides the view first, then asks the service again for its video, which may be none.
void RewardedVideoOverlay::Close() {
    BaseViewEscapeStatic::Close();
    if (SimulatedRewardedAd* video = ads ? ads->Showing() : nullptr) video->Close();
}

void RewardedVideoOverlay::RemapReferences(const ObjectRemap& remap) {
    BaseViewEscapeStatic::RemapReferences(remap);
    remap.Apply(titleText);
    remap.Apply(secondsText);
    remap.Apply(countdownText);
    closeButton.RemapReferences(remap);
}

}  // namespace ravenmark
