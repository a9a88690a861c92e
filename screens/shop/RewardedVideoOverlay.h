#pragma once
// The desktop's rewarded video on screen: while the simulated service shows a video, a full
// screen over everything counts down the seconds to the reward and offers to close it. Closing
// before the count ends grants nothing; the back key closes it too.
#include "platform/localservices/SimulatedRewardedAds.h"
#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

class RewardedVideoOverlay final
    : public ComponentOf<RewardedVideoOverlay, BaseViewEscapeStatic<RewardedVideoOverlay>> {
  public:
    // The service whose videos it shows; must outlive the overlay.
    SimulatedRewardedAds* ads = nullptr;

    Text* titleText = nullptr;
    Text* secondsText = nullptr;    // the big count
    Text* countdownText = nullptr;  // "Reward in 3 s", then that it was earned
    LabeledButton closeButton;

    void Update(float deltaTime) override;
    // The viewer closes the video (the close button or the back key).
    void Close() override;
    void ButtonClose();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void Refresh(const SimulatedRewardedAd& video);
};

}  // namespace ravenmark
