#pragma once
#include <functional>
#include <string>

#include "foundation/Singletons.h"
#include "platform/UiElements.h"

namespace ravenmark {

// What the start-up asks of the screens and services it opens. The game's
// wiring fills these in; each one is the named operation of its screen.
struct StartupSteps {
    std::function<void()> openLoading;                         // LoadingView.Open
    std::function<void()> openHome;                            // HomeView.OpenHomeView
    std::function<void()> initializeLogin;                     // GoogleServiceSystem.InitializeLogin
    std::function<void()> fadeCloseLoading;                    // LoadingView.FadeClose
    std::function<std::string(const std::string&)> findOfKey;  // LocalizationDataTable.FindOfKey
    std::function<void()> localizeLoading;                     // the loading screen's own texts
};

// Brings the game from a blank scene to the home screen, one step a frame,
// and saves the player's data when the application pauses or quits and before
// the scene is built again (a language change, a cloud load).
class MainSystem final : public ComponentOf<MainSystem, SimpleStaticMono<MainSystem>> {
  public:
    bool isTestMode = false;
    bool startTestBattle = false;
    GameObject* systemRoot = nullptr;
    GameObject* uiViewRoot = nullptr;
    GameObject* mainCamera = nullptr;
    Text* debugText = nullptr;
    // Whether the debug read-out shows; a developer's switch (the game's --debug), off for players.
    static inline bool showDebugText = false;
    int frameRate = 60;

    static StartupSteps& Steps();

    void ShowDisplayDebugText(const std::string& dText, bool clear);
    void Localization();

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnSceneUnload() override;
    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void OnAwake() override;
    Routine LateStart();
};

}  // namespace ravenmark
