#pragma once
// The settings tab: music, sound effects, the lasting visuals of status effects and the frame
// rate, each a pair of buttons (first on / 60 frames, second off / 30 frames); the interface
// language, which rebuilds the scene in the new language; and the cloud save and load, under the
// lock screen, with the cool-down that follows a load counted down on the load button.
#include <string>
#include <vector>

#include "foundation/ILateStart.h"
#include "platform/SystemLanguage.h"
#include "ui/ToggleViewBase.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

class SettingView final : public ComponentOf<SettingView, ToggleViewBase<SettingView>>, public ILateStart {
  public:
    static constexpr const char* SavingText = "저장하는 중입니다. 잠시만 기다려주세요.";
    static constexpr const char* LoadingText = "불러오는 중입니다. 잠시만 기다려주세요.";
    static constexpr const char* LoadNotAllowedText = "아직 불러올 수 없습니다. 남은 시간을 기다려 주세요.";
    static constexpr const char* SaveDoneText = "클라우드에 저장했습니다.";
    static constexpr const char* SaveFailedText = "클라우드에 저장하지 못했습니다.";
    static constexpr const char* LoadFailedText = "클라우드에서 불러오지 못했습니다.";
    // Without a game service a load only starts a short cool-down and the game again.
    static constexpr double NoServiceCoolTimeSeconds = 10.0;

    struct OnOffButtons {
        LabeledButton on;   // on, or 60 frames
        LabeledButton off;  // off, or 30 frames
    };
    struct LanguageButton {
        SystemLanguage language = SystemLanguage::Korean;
        LabeledButton button;
    };

    OnOffButtons bgmOnOffButtons;
    OnOffButtons soundFxOnOffButtons;
    OnOffButtons maintainEffectOnOffButtons;
    OnOffButtons frameButtons;
    std::vector<LanguageButton> languageButtons;  // as the scene settings list them
    LabeledButton cloudSaveButton;
    LabeledButton cloudLoadButton;
    Text* cloudLoadText = nullptr;

    void LateStart() override;
    void ActiveAction() override;
    void InactiveAction() override;

    void ButtonBgmOnOff(bool onOff);
    void ButtonSoundFxOnOff(bool onOff);
    void ButtonDisplayMaintainEffectOn(bool onOff);
    void ButtonFrame(bool onOff);
    void ButtonLanguage(SystemLanguage language);
    void ButtonCloudSave();
    void ButtonCloudLoad();

    void RefreshButtons();
    // The load button's text now, and a countdown that rewrites it every second until a load is
    // allowed again.
    void CheckAllowCloundLoad();
    // 60 or 30 frames a second, as the player chose.
    static void ApplyFrameRate();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void RefreshCloudLoadText();
    Routine CountDownCloudLoad();

    RoutineHandle countdown_;
};

}  // namespace ravenmark
