/*
 * Moves the home screen's highlight behind this tab when the tab becomes active.
 */
#include "screens/home/HomeBottomToggleButton.h"

#include "screens/home/HomeView.h"

namespace ravenmark {

void HomeBottomToggleButton::ActiveAction() {
    if (HomeView* home = HomeView::Inst()) home->MoveButtonEffectTo(gameObject());
}

}  // namespace ravenmark
