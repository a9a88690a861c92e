#pragma once
#include <map>
#include <string>

#include "foundation/Enums.h"
#include "ui/BaseViewStatic.h"
#include "ui/IToggleViewBase.h"
#include "ui/widgets/TabBar.h"

namespace ravenmark {

class HomeBottomToggleButton;

// The frame around every progression screen: the player's five currencies across the top and
// the bottom bar of tabs that switch between the tab views. Which tab holds which view is the
// scene setting "GameData/Scenes/HomeView"; a tab shows once its view is added (AddTabView).
class HomeView final : public ComponentOf<HomeView, BaseViewStatic<HomeView>> {
  public:
    static constexpr int kFirstTab = 1;

    GameObject* buttonEffect = nullptr;  // the highlight behind the selected tab
    Text* coinText = nullptr;
    Text* characterStoneText = nullptr;
    Text* equipmentStoneText = nullptr;
    Text* relicsStoneText = nullptr;
    Text* transStoneText = nullptr;
    // Where tab views live: the band between the two bars.
    GameObject* tabViewRoot = nullptr;
    // Where full views over a tab live (the stage screen): under the currency bar, over the tabs.
    GameObject* screenRoot = nullptr;

    void OpenHomeView();
    void CloseHomeView();
    void RefreshAllMoneys();
    void RefreshCoin();
    void RefreshCharacterStone();
    void RefreshEquipmentStone();
    void RefreshRelicsStone();
    void RefreshTransStone();

    // Gives the tab that the settings assign to `viewName` its view and shows it. False when no
    // tab names that view.
    bool AddTabView(const std::string& viewName, IToggleViewBase* view);
    HomeBottomToggleButton* TabButton(int number) const;
    void MoveButtonEffectTo(const GameObject* tab);

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    static void RefreshMoney(Text* text, MoneyType moneyType);

    TabBar tabBar_;
    std::map<std::string, HomeBottomToggleButton*> tabsByView_;
};

}  // namespace ravenmark
