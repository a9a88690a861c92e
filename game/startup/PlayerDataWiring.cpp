#include "game/startup/PlayerDataWiring.h"

#include "foundation/DataBaseRoot.h"
#include "game/startup/MainSystem.h"
#include "player/DatabaseLinks.h"
#include "player/GoogleServiceSystem.h"
#include "player/UnreadableDataNotice.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {
namespace {

void ShowText(const std::string& text, bool positive) {
    if (SimpleTextPopupView* popup = SimpleTextPopupView::Inst()) popup->OpenText(text, positive);
}

}  // namespace

void InstallPlayerDataWiring() {
    DataBaseRoot::userDataLoaders.push_back([] { UserInfoDatabase::Load(); });
    DataBaseRoot::userDataLoaders.push_back([] { UserInventoryDatabase::Load(); });
    DataBaseRoot::userDataLoaders.push_back([] { UserCharacterDatabase::Load(); });
    DataBaseRoot::userDataLoaders.push_back([] { UserBattleModeDatabase::Load(); });
    DataBaseRoot::userDataLoaders.push_back([] { ClearBrokenDatabaseLinks(); });
    MainSystem::Steps().initializeLogin = [] {
        if (GoogleServiceSystem* services = GoogleServiceSystem::Inst()) services->InitializeLogin();
    };
    GoogleServiceSystem::showTextPopup = [](const std::string& text) { ShowText(text, false); };
    UnreadableDataNotice::Listeners().push_back([](const UnreadableData& notice) {
        ShowText("저장된 데이터를 읽을 수 없어 처음 상태로 시작합니다.\n(" + notice.key + ")", false);
    });
}

void BuildPlayerSystems(GameObject* systemRoot) {
    systemRoot->CreateChild("GoogleServiceSystem")->AddComponent<GoogleServiceSystem>();
}

}  // namespace ravenmark
