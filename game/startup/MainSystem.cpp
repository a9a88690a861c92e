#include "game/startup/MainSystem.h"

#include <charconv>

#include "foundation/DataBaseRoot.h"
#include "foundation/ILateStart.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {

void Call(const std::function<void()>& step) {
    if (step) step();
}

// A float in its shortest round-trip text form ("0.0833", "12.5").
std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void LateStartUnder(GameObject* root) {
    if (!root) return;
    for (ILateStart* component : root->GetComponentsInChildren<ILateStart>(true))
        component->LateStart();
}

}  // namespace

// Built on first use, so the wiring can fill the steps before a MainSystem exists.
StartupSteps& MainSystem::Steps() {
    static StartupSteps steps;
    return steps;
}

void MainSystem::OnAwake() {
    Engine& engine = Engine::Current();
    Scene& scene = engine.scene();
    if (!systemRoot) systemRoot = gameObject();
    if (!uiViewRoot) {
        if (Canvas* canvas = scene.FindObjectOfType<Canvas>(true)) uiViewRoot = canvas->gameObject();
    }
    if (!mainCamera) {
        for (Camera* camera : scene.FindObjectsOfType<Camera>(true)) {
            if (camera->isMain) {
                mainCamera = camera->gameObject();
                break;
            }
        }
    }
    if (!debugText) {
        GameObject* object =
            uiViewRoot ? uiViewRoot->CreateChild("TextDebug") : scene.CreateObject("TextDebug");
        // A one-line read-out in the bottom-left corner.
        RectLayout* layout = object->AddComponent<RectLayout>();
        // Both anchors meet in the corner, so the offsets alone give the box: 608 - 8 = 600 wide
        // and 28 - 4 = 24 high.
        layout->anchorMin = layout->anchorMax = {0, 0};
        layout->offsetMin = {8, 4};
        layout->offsetMax = {608, 28};
        debugText = object->AddComponent<Text>();
        debugText->fontSize = 16;
        debugText->alignment = TextAnchor::LowerLeft;
        debugText->color = Color{1, 1, 1, 0.6f};
    }
    debugText->text.clear();
    debugText->gameObject()->SetActive(showDebugText);
    engine.time().targetFrameRate = frameRate;
    engine.display().neverSleep = true;
    // The game area keeps 16:9 on the current width: 1080 wide gives 1080 x 603.
    const int width = engine.display().width;
    // Dividing first keeps the height a multiple of nine: a width of 1366 gives 85 * 9 = 765.
    engine.display().SetResolution(width, (width / 16) * 9, true);
    Call(Steps().openLoading);
}

void MainSystem::Start() {
    StartCoroutine(LateStart());
}

Routine MainSystem::LateStart() {
    DataBaseRoot::LoadGameData();
    DataBaseRoot::LoadUserData();
    // The loading screen is all the player sees until the home screen is ready: it reads in the
    // player's language from the first frame drawn, not as its keys.
    Call(Steps().localizeLoading);
    LateStartUnder(systemRoot);
    LateStartUnder(uiViewRoot);
    co_await NextFrame{};

    Call(Steps().openHome);
    Localization();
    co_await NextFrame{};

    Call(Steps().initializeLogin);
    co_await NextFrame{};

    Call(Steps().fadeCloseLoading);
    ShowDisplayDebugText(FloatText(static_cast<float>(Engine::Current().time().realtimeSinceStartup)), false);
}

void MainSystem::ShowDisplayDebugText(const std::string& dText, bool clear) {
    if (!debugText) return;
    if (clear) debugText->text.clear();
    debugText->text += dText + " / ";
}

// Each text's present string is its lookup key, so a second pass would look up words already
// translated; texts created later are not reached.
void MainSystem::Localization() {
    if (!uiViewRoot || !Steps().findOfKey) return;
    for (Text* text : uiViewRoot->GetComponentsInChildren<Text>(true))
        text->text = Steps().findOfKey(text->text);
}

// A mobile system may end a paused application without a quit call, so the save is made here too;
// resuming saves nothing.
void MainSystem::OnApplicationPause(bool paused) {
    if (paused) DataBaseRoot::SaveUserDataAll();
}

void MainSystem::OnApplicationQuit() {
    DataBaseRoot::SaveUserDataAll();
}

// The new scene's start-up reads the databases from the store: whatever changed since the last
// save is written first. After a cloud load the listed databases are the loaded ones, so this
// writes what the load wrote, never the stale copies the screens still hold.
void MainSystem::OnSceneUnload() {
    DataBaseRoot::SaveUserDataAll();
}

void MainSystem::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(systemRoot);
    remap.Apply(uiViewRoot);
    remap.Apply(mainCamera);
    remap.Apply(debugText);
}

}  // namespace ravenmark
