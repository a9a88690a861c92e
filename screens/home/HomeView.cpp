/*
 * Builds the home frame from its scene settings and keeps the tabs and currency texts up to date.
 * Tabs are created hidden, and AddTabView later links each one to its view by name and shows it.
 * OpenHomeView then opens the frame, activates the first tab and redraws the amounts. Activating a
 * tab comes back through HomeBottomToggleButton to move the highlight.
 */
#include "screens/home/HomeView.h"

#include "data/scenes/HomeViewSettings.h"
#include "data/scenes/SceneSettings.h"
#include "foundation/presentation/SoundSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "platform/Engine.h"
#include "player/UserInfoDatabase.h"
#include "screens/home/HomeBottomToggleButton.h"
#include "ui/BackView.h"
#include "ui/ToggleButtonSystem.h"
#include "ui/widgets/CurrencyBar.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void HomeView::BuildView(ViewBuilder& self) {
    namespace style = widget_style;
    const auto settings = LoadSceneSettings<HomeViewSettings>(Engine::Current().resources());
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();

    ViewBuilder tabs = root.Child("TabViews").Stretch();
    // The offsets inset the stretched band: up by the bottom bar's height and, being negative,
    // down by the top bar's height.
    tabs.layout().offsetMin = {0, style::kBottomBarHeight};
    tabs.layout().offsetMax = {0, -style::kTopBarHeight};
    tabViewRoot = tabs.object();

    // Looks are added in the order of settings.tabs, so the loop below can pair tabBar_.tabs[i]
    // with settings.tabs[i]. A missing SpriteSystem only leaves the icon name empty.
    std::vector<TabBar::Tab> tabLooks;
    const SpriteSystem* sprites = SpriteSystem::Inst();
    for (const HomeTabSetting& tab : settings.tabs)
        tabLooks.push_back({tab.labelKey, sprites ? sprites->GetUIIcons(tab.icon) : std::string()});
    tabBar_ = BuildTabBar(root, tabLooks);
    buttonEffect = tabBar_.highlight;
    for (size_t i = 0; i < settings.tabs.size(); ++i) {
        auto* button = tabBar_.tabs[i]->AddComponent<HomeBottomToggleButton>();
        button->number = settings.tabs[i].number;
        // The map finds a button by view name for AddTabView; the number set above is what
        // TabButton looks for.
        tabsByView_[settings.tabs[i].view] = button;
        tabBar_.tabs[i]->SetActive(false);  // until its view is added
    }

    ViewBuilder screens = root.Child("Screens").Stretch();
    // Only the top is inset, so a full view also covers the band of the bottom bar.
    screens.layout().offsetMax = {0, -style::kTopBarHeight};
    screenRoot = screens.object();

    const CurrencyBar bar = BuildCurrencyBar(root);
    coinText = bar.AmountOf(MoneyType::Coin);
    characterStoneText = bar.AmountOf(MoneyType::LegendCharacterStone);
    equipmentStoneText = bar.AmountOf(MoneyType::LegendEquipmentStone);
    relicsStoneText = bar.AmountOf(MoneyType::RelicsStone);
    transStoneText = bar.AmountOf(MoneyType::TransStone);
}

bool HomeView::AddTabView(const std::string& viewName, IToggleViewBase* view) {
    auto found = tabsByView_.find(viewName);
    // An unknown view name changes nothing.
    if (found == tabsByView_.end()) return false;
    found->second->targetToggleView = view;
    found->second->gameObject()->SetActive(true);
    // The layout runs after SetActive so that the newly shown tab gets its place too.
    tabBar_.LayOutShownTabs();
    return true;
}

HomeBottomToggleButton* HomeView::TabButton(int number) const {
    // The map is keyed by view name, so a number has to be searched for. Tabs that are still
    // hidden are found as well, and an unused number gives null.
    for (const auto& [view, button] : tabsByView_) {
        if (button->number == number) return button;
    }
    return nullptr;
}

void HomeView::MoveButtonEffectTo(const GameObject* tab) {
    tabBar_.MoveHighlightTo(tab);
}

void HomeView::OpenHomeView() {
    // The view opens before its first tab is activated. The back handling, tabs and music are each
    // skipped when their system does not exist, but the amounts are redrawn regardless.
    Open();
    if (BackView* back = BackView::Inst()) back->OpenHomeBack();
    if (ToggleButtonSystem* toggles = ToggleButtonSystem::Inst())
        toggles->ActiveToggleButton(HomeBottomToggleButton::kGroupName, kFirstTab);
    RefreshAllMoneys();
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlayHomeBgm();
}

void HomeView::CloseHomeView() {
    Close();
}

void HomeView::RefreshMoney(Text* text, MoneyType moneyType) {
    // The amount is read from the user database at each call, so a caller changes the money first
    // and refreshes afterwards. A text that is null is skipped.
    if (text) text->text = std::to_string(UserInfoDatabase::Inst().GetMoneyPoint(moneyType));
}

void HomeView::RefreshAllMoneys() {
    RefreshCoin();
    RefreshCharacterStone();
    RefreshEquipmentStone();
    RefreshRelicsStone();
    RefreshTransStone();
}

void HomeView::RefreshCoin() {
    RefreshMoney(coinText, MoneyType::Coin);
}
void HomeView::RefreshCharacterStone() {
    RefreshMoney(characterStoneText, MoneyType::LegendCharacterStone);
}
void HomeView::RefreshEquipmentStone() {
    RefreshMoney(equipmentStoneText, MoneyType::LegendEquipmentStone);
}
void HomeView::RefreshRelicsStone() {
    RefreshMoney(relicsStoneText, MoneyType::RelicsStone);
}
void HomeView::RefreshTransStone() {
    RefreshMoney(transStoneText, MoneyType::TransStone);
}

void HomeView::RemapReferences(const ObjectRemap& remap) {
    BaseViewStatic::RemapReferences(remap);
    remap.Apply(buttonEffect);
    remap.Apply(coinText);
    remap.Apply(characterStoneText);
    remap.Apply(equipmentStoneText);
    remap.Apply(relicsStoneText);
    remap.Apply(transStoneText);
    remap.Apply(tabViewRoot);
    remap.Apply(screenRoot);
}

}  // namespace ravenmark
