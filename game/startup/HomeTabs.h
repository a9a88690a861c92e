#pragma once
// Tab views of the home screen: each lives in the band between the home screen's bars, is shown
// by the tab the scene settings give it, and refreshes the home bar's currencies after a spend.
#include "screens/home/HomeView.h"

namespace ravenmark {

inline void RefreshHomeMoneys() {
    if (HomeView* home = HomeView::Inst()) home->RefreshAllMoneys();
}

template <typename View>
View* AddHomeTab(HomeView& home, const char* viewName) {
    View* view = home.tabViewRoot->CreateChild(viewName)->template AddComponent<View>();
    home.AddTabView(viewName, view);
    if constexpr (requires { view->refreshAllMoneys = RefreshHomeMoneys; })
        view->refreshAllMoneys = RefreshHomeMoneys;
    return view;
}

}  // namespace ravenmark
