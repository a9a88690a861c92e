/*
 * Connects the start-up to the loading screen and the sound service to the saved switches, then
 * builds the presentation services and the views that frame the screens. The installed functions
 * look up their view or database when called, so they can be set before any view exists. Stacking
 * on the canvas follows sibling order: BuildInterfaceViews sets it by creation order, and
 * RaiseInterfaceViews restores it from kInterfaceViews once later screens have been added.
 */
#include "game/startup/PresentationWiring.h"

#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/ObjectPool.h"
#include "foundation/presentation/SoundSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "game/startup/MainSystem.h"
#include "player/UserInfoDatabase.h"
#include "ui/BackView.h"
#include "ui/EscapeSystem.h"
#include "ui/LoadingView.h"
#include "ui/LockView.h"
#include "ui/ToggleButtonSystem.h"
#include "ui/popups/EscapePopupView.h"
#include "ui/popups/NoticePopupView.h"
#include "ui/popups/PopupView.h"
#include "ui/popups/RatePopupView.h"
#include "ui/popups/SimpleMoneyRewardPopupView.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {
namespace {

template <typename T>
void AddOn(GameObject* parent, const char* name) {
    parent->CreateChild(name)->AddComponent<T>();
}

}  // namespace

void InstallPresentationWiring() {
    StartupSteps& steps = MainSystem::Steps();
    steps.openLoading = [] {
        if (LoadingView* loading = LoadingView::Inst()) loading->Open();
    };
    steps.localizeLoading = [] {
        LoadingView* loading = LoadingView::Inst();
        // Read when the step runs, not at installation, so the lookup may be filled in after this
        // wiring. While it is empty the texts keep their keys.
        const auto& findOfKey = MainSystem::Steps().findOfKey;
        if (!loading || !findOfKey) return;
        for (Text* text : loading->gameObject()->GetComponentsInChildren<Text>(true))
            text->text = findOfKey(text->text);
    };
    steps.fadeCloseLoading = [] {
        if (LoadingView* loading = LoadingView::Inst()) loading->FadeClose();
    };
    // A function is handed over instead of two values, so each call reads the database as it
    // stands then and sees a switch changed since the last one.
    SoundSystem::PlayerSoundSwitches() = [] {
        const UserInfoDatabase& info = UserInfoDatabase::Inst();
        return SoundSwitches{info.soundBgmOn, info.soundEffectOn};
    };
}

void BuildPresentationSystems(GameObject* systemRoot) {
    AddOn<SoundSystem>(systemRoot, "SoundSystem");
    AddOn<ColorSystem>(systemRoot, "ColorSystem");
    AddOn<SpriteSystem>(systemRoot, "SpriteSystem");
    AddOn<ObjectPool>(systemRoot, "ObjectPool");
    AddOn<EscapeSystem>(systemRoot, "EscapeSystem");
    AddOn<ToggleButtonSystem>(systemRoot, "ToggleButtonSystem");
}

// The views over every screen, bottom to top.
constexpr const char* kInterfaceViews[] = {
    "PopupView",       "SimpleMoneyRewardPopupView", "NoticePopupView", "RatePopupView",
    "EscapePopupView", "SimpleTextPopupView",        "LockView",        "LoadingView"};

void BuildInterfaceViews(GameObject* canvas) {
    canvas->CreateChild("BackView")->AddComponent<BackView>()->gameObject()->SetAsFirstSibling();
    // The names and order from here down must match kInterfaceViews; a view missing from that list
    // would be left beneath the raised ones.
    AddOn<PopupView>(canvas, "PopupView");
    AddOn<SimpleMoneyRewardPopupView>(canvas, "SimpleMoneyRewardPopupView");
    AddOn<NoticePopupView>(canvas, "NoticePopupView");
    AddOn<RatePopupView>(canvas, "RatePopupView");
    AddOn<EscapePopupView>(canvas, "EscapePopupView");
    AddOn<SimpleTextPopupView>(canvas, "SimpleTextPopupView");
    AddOn<LockView>(canvas, "LockView");
    AddOn<LoadingView>(canvas, "LoadingView");
}

void RaiseInterfaceViews(GameObject* canvas) {
    // Each view found moves to the end, so the last name, LoadingView, finishes on top. Absent
    // names are skipped. BackView is not listed because it has to stay at the bottom.
    for (const char* name : kInterfaceViews) {
        if (GameObject* view = canvas->Find(name)) view->SetAsLastSibling();
    }
}

}  // namespace ravenmark
