/*
 * Builds the settings tab and writes each press straight into UserInfoDatabase, from which
 * RefreshButtons redraws the buttons. Sound presses then call on SoundSystem, the frame rate goes
 * to the engine at once, and a new language or a successful cloud load rebuilds the scene. Cloud
 * requests run under the lock screen until their callback closes it. countdown_ holds the
 * coroutine that rewrites the load button's time: opening the tab starts it if a load is not yet
 * allowed, and closing the tab stops it.
 */
#include "screens/settings/SettingView.h"

#include "data/scenes/SceneSettings.h"
#include "data/scenes/SettingViewSettings.h"
#include "foundation/DataBaseRoot.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SoundSystem.h"
#include "platform/Engine.h"
#include "player/GoogleServiceSystem.h"
#include "player/UserInfoDatabase.h"
#include "screens/common/ScreenParts.h"
#include "screens/settings/CloudLoadText.h"
#include "ui/LockView.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/Card.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;

// Row centres go down from 215 in steps of 128, so the five rows stand at 215, 87, -41, -169 and
// -297.
constexpr float kRowHeight = 128.0f;
constexpr float kFirstRowY = 215.0f;
constexpr float kChoiceWidth = 220.0f;

// Shows nothing when the scene has no such pop-up.
void ShowText(const std::string& text, bool positive) {
    if (SimpleTextPopupView* popup = SimpleTextPopupView::Inst()) popup->OpenText(text, positive);
}

void OpenLock(const std::string& text) {
    if (LockView* lock = LockView::Inst()) lock->InitOpen(text);
}

void CloseLock() {
    if (LockView* lock = LockView::Inst()) lock->Close();
}

// A row of the settings card: its label on the left, its choices to the right of it.
ViewBuilder AddRow(const ViewBuilder& card, const std::string& name, int row, const std::string& labelKey) {
    const float y = kFirstRowY - kRowHeight * static_cast<float>(row);
    ViewBuilder line = card.Child(name).Size(1040, 110).At(0, y);
    AddTextLine(line, "Label", -330, 0, 360, style::kBodyFontSize)->text = labelKey;
    return line;
}

LabeledButton AddChoice(const ViewBuilder& row, const std::string& name, int column,
                        std::function<void()> onClick, const std::string& labelKey) {
    // Choices are 220 wide with a gap of 20: column 0 is centred at -50, column 1 at 190.
    const float x = -50.0f + (kChoiceWidth + 20.0f) * static_cast<float>(column);
    return AddSecondaryButton(row.Child(name).Size(kChoiceWidth, 90).At(x, 0), std::move(onClick), labelKey);
}

SettingView::OnOffButtons AddOnOffRow(const ViewBuilder& card, const std::string& name, int row,
                                      const std::string& labelKey, std::function<void(bool)> onPress,
                                      const std::string& onKey = "settings_on",
                                      const std::string& offKey = "settings_off") {
    ViewBuilder line = AddRow(card, name, row, labelKey);
    // Each button holds its own copy of onPress and passes a fixed value. Pressing the one already
    // chosen sets the same value again; it does not toggle.
    return {AddChoice(
                line, "ButtonOn", 0, [onPress] { onPress(true); }, onKey),
            AddChoice(
                line, "ButtonOff", 1, [onPress] { onPress(false); }, offKey)};
}

// The two looks are always opposite, so one button of the pair stands out as the current state.
void Refresh(SettingView::OnOffButtons& buttons, bool on) {
    SetTabLook(buttons.on, on);
    SetTabLook(buttons.off, !on);
}

}  // namespace

void SettingView::BuildView(ViewBuilder& self) {
    ViewBuilder root = self.Child("RootView").Stretch();

    Card settings = BuildCard(root, "SettingsCard", -330, 0, 1140, 780, "Settings");
    ViewBuilder card(settings.object);
    bgmOnOffButtons =
        AddOnOffRow(card, "Music", 0, "settings_music", [this](bool on) { ButtonBgmOnOff(on); });
    soundFxOnOffButtons =
        AddOnOffRow(card, "SoundFx", 1, "settings_sound_fx", [this](bool on) { ButtonSoundFxOnOff(on); });
    maintainEffectOnOffButtons = AddOnOffRow(card, "MaintainEffect", 2, "settings_effect_visuals",
                                             [this](bool on) { ButtonDisplayMaintainEffectOn(on); });
    frameButtons = AddOnOffRow(
        card, "Frame", 3, "settings_frame_rate", [this](bool on) { ButtonFrame(on); }, "settings_frame_60",
        "settings_frame_30");

    // The languages and their labels are scene settings.
    const auto languages = LoadSceneSettings<SettingViewSettings>(Engine::Current().resources());
    ViewBuilder languageRow = AddRow(card, "Language", 4, "settings_language");
    for (size_t i = 0; i < languages.languageButtons.size(); ++i) {
        const LanguageButtonSetting& setting = languages.languageButtons[i];
        // The handler captures this value and not the setting, because the loaded settings are a
        // local that ends with BuildView.
        const auto language = static_cast<SystemLanguage>(setting.language);
        languageButtons.push_back(
            {language,
             AddChoice(
                 languageRow, "ButtonLanguage" + std::to_string(setting.language), static_cast<int>(i),
                 [this, language] { ButtonLanguage(language); }, setting.labelKey)});
    }

    Card cloud = BuildCard(root, "CloudCard", 600, 0, 620, 780, "settings_cloud");
    ViewBuilder box(cloud.object);
    cloudSaveButton = AddPrimaryButton(
        box.Child("ButtonCloudSave").Size(460, 110).At(0, 200), [this] { ButtonCloudSave(); },
        "settings_cloud_save");
    // Kept as a builder because the button carries a second text: its label moves up to 28 and the
    // cool-down line goes below it at -36.
    ViewBuilder load = box.Child("ButtonCloudLoad").Size(460, 150).At(0, 20);
    cloudLoadButton = AddSecondaryButton(
        load, [this] { ButtonCloudLoad(); }, "settings_cloud_load");
    ViewBuilder(cloudLoadButton.label->gameObject()).Size(440, 60).At(0, 28);
    cloudLoadText = load.Child("CloudLoadText").Size(440, 50).At(0, -36).AddText(kCloudLoadAllowedKey, 30);
    Text* info = box.Child("InfoText")
                     .Size(540, 220)
                     .At(0, -230)
                     .AddText("settings_cloud_info", 28, TextAnchor::UpperLeft);
    info->color = style::kBodyColor;
}

void SettingView::LateStart() {
    // Applies the stored frame rate at the start, without waiting for the tab to be opened.
    ApplyFrameRate();
}

void SettingView::ActiveAction() {
    ToggleViewBase::ActiveAction();
    // The buttons and the cool-down are brought up to date at each opening, as both may have
    // changed while the tab was closed.
    RefreshButtons();
    CheckAllowCloundLoad();
}

void SettingView::InactiveAction() {
    ToggleViewBase::InactiveAction();
    // No time is lost by stopping: the text is worked out from the clock, so the next opening
    // shows the right remainder.
    StopCoroutine(countdown_);
    countdown_ = {};
}

void SettingView::ApplyFrameRate() {
    Engine::Current().time().targetFrameRate = UserInfoDatabase::Inst().frame60 ? 60 : 30;
}

void SettingView::RefreshButtons() {
    const UserInfoDatabase& info = UserInfoDatabase::Inst();
    Refresh(bgmOnOffButtons, info.soundBgmOn);
    Refresh(soundFxOnOffButtons, info.soundEffectOn);
    Refresh(maintainEffectOnOffButtons, info.displayMaintainEffectOn);
    Refresh(frameButtons, info.frame60);
    // Every language but the current one is drawn as a choice.
    for (LanguageButton& language : languageButtons)
        SetTabLook(language.button, language.language != info.language);
}

void SettingView::ButtonBgmOnOff(bool onOff) {
    // Stored before the two refreshes, neither of which is given the value: RefreshButtons reads
    // it back from here.
    UserInfoDatabase::Inst().soundBgmOn = onOff;
    RefreshButtons();
    if (SoundSystem* sounds = SoundSystem::Inst()) sounds->RefreshSoundOnOff();
}

void SettingView::ButtonSoundFxOnOff(bool onOff) {
    UserInfoDatabase::Inst().soundEffectOn = onOff;
    RefreshButtons();
    if (SoundSystem* sounds = SoundSystem::Inst()) sounds->RefreshSoundOnOff();
}

void SettingView::ButtonDisplayMaintainEffectOn(bool onOff) {
    // Only the stored flag and the buttons change here; no other system is called.
    UserInfoDatabase::Inst().displayMaintainEffectOn = onOff;
    RefreshButtons();
}

void SettingView::ButtonFrame(bool onOff) {
    UserInfoDatabase::Inst().frame60 = onOff;
    RefreshButtons();
    // Reads frame60, so it has to follow the assignment; the new rate is set without a scene
    // reload.
    ApplyFrameRate();
}

// The scene is built again so every text is looked up anew; the reload saves all data first.
void SettingView::ButtonLanguage(SystemLanguage language) {
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    // Choosing the current language again must not cost a save and a scene reload.
    if (info.language == language) return;
    info.language = language;
    info.Save();
    Engine::Current().ReloadScene();
}

void SettingView::ButtonCloudSave() {
    GoogleServiceSystem* services = GoogleServiceSystem::Inst();
    if (!services) return;
    // Locked before the request is made. If the callback ran at once, a lock opened afterwards
    // would have nothing left to close it.
    OpenLock(SavingText);
    // The callback captures nothing and finds the lock and the pop-up through their instances, so
    // it does not depend on this view still existing when the answer comes.
    services->SaveGameData([](bool success) {
        CloseLock();
        ShowText(success ? SaveDoneText : SaveFailedText, success);
    });
}

// Takes one of three ways: a message while the cool-down runs, a short cool-down and a reload when
// there is no service, or a real load under the lock screen.
void SettingView::ButtonCloudLoad() {
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    if (!info.AllowCloudLoad()) {
        ShowText(LoadNotAllowedText, false);
        return;
    }
    Engine& engine = Engine::Current();
    GoogleServiceSystem* services = GoogleServiceSystem::Inst();
    if (!services || !GoogleServiceSystem::Services().IsAvailable()) {
        // No cloud here: the game only starts again, after which loading waits a moment.
        info.SetCloudLoadCoolTime(engine.clock().Now().AddSeconds(NoServiceCoolTimeSeconds));
        // Saved after the cool-down is set and before the reload, so the new value is already in
        // place for both.
        DataBaseRoot::SaveUserDataAll();
        engine.ReloadScene();
        return;
    }
    OpenLock(LoadingText);
    // services is captured for failureTold, while this view is not, since a reload may replace it.
    // Success shows no message: the rebuilt scene is the answer.
    services->LoadGameData([services](bool success) {
        CloseLock();
        if (success) return Engine::Current().ReloadScene();
        // A payload that could not be read has told the player already.
        if (!services->failureTold()) ShowText(LoadFailedText, false);
    });
}

// Any earlier countdown is stopped first, so repeated calls leave at most one running. The text is
// written here at once because the coroutine waits a second before its first update.
void SettingView::CheckAllowCloundLoad() {
    StopCoroutine(countdown_);
    countdown_ = {};
    RefreshCloudLoadText();
    if (!UserInfoDatabase::Inst().AllowCloudLoad()) countdown_ = StartCoroutine(CountDownCloudLoad());
}

void SettingView::RefreshCloudLoadText() {
    const UserInfoDatabase& info = UserInfoDatabase::Inst();
    // Asked once, so that the text and its colour agree. With 90 seconds left the text is "(0h 1m
    // 30s)".
    const bool allowed = info.AllowCloudLoad();
    cloudLoadText->text =
        allowed ? std::string(kCloudLoadAllowedKey)
                : CloudLoadCoolTimeText(info.cloudLoadCoolTime.ticks - Engine::Current().clock().Now().ticks);
    if (const ColorSystem* colors = ColorSystem::Inst())
        cloudLoadText->color = allowed ? colors->textGrayEnable : colors->textGrayDisable;
}

// The refresh comes after the wait and before the next check, so the pass in which the cool-down
// ends still writes the text that allows loading. Each pass reads the clock anew, so late wake-ups
// do not add up.
Routine SettingView::CountDownCloudLoad() {
    while (!UserInfoDatabase::Inst().AllowCloudLoad()) {
        co_await WaitForSecondsRealtime(1.0);
        RefreshCloudLoadText();
    }
    // Marks the countdown as finished, so a later stop is not handed the handle of an ended
    // coroutine.
    countdown_ = {};
}

// Every stored button and text needs its line here. The cloud info text is not kept in a field, so
// it has none.
void SettingView::RemapReferences(const ObjectRemap& remap) {
    ToggleViewBase::RemapReferences(remap);
    for (OnOffButtons* pair :
         {&bgmOnOffButtons, &soundFxOnOffButtons, &maintainEffectOnOffButtons, &frameButtons}) {
        pair->on.RemapReferences(remap);
        pair->off.RemapReferences(remap);
    }
    for (LanguageButton& language : languageButtons)
        language.button.RemapReferences(remap);
    cloudSaveButton.RemapReferences(remap);
    cloudLoadButton.RemapReferences(remap);
    remap.Apply(cloudLoadText);
}

}  // namespace ravenmark
