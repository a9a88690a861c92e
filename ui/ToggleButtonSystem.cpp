/*
 * Keeps tab buttons by group name and switches each button together with its target view. Clicks,
 * selection by number and switching a whole group off share one pass over the group and differ
 * only in the test that picks the active buttons. The lists hold plain pointers, so a button must
 * be removed before it dies.
 */
#include "ui/ToggleButtonSystem.h"

#include <algorithm>

#include "ui/ToggleButtonBase.h"

namespace ravenmark {

void ToggleButtonSystem::Activate(ToggleButtonBase* button) {
    button->ActiveAction();
    if (button->targetToggleView) button->targetToggleView->ActiveAction();
}

void ToggleButtonSystem::Deactivate(ToggleButtonBase* button) {
    button->InactiveAction();
    if (button->targetToggleView) button->targetToggleView->InactiveAction();
}

// Switches in joining order, so a newly chosen view can open before the old one closes: with view
// 2 showing, choosing button 1 activates 1 first, then deactivates 2. An unknown group is left
// uncreated.
template <typename Matches>
void ToggleButtonSystem::SwitchGroup(const std::string& groupName, Matches matches) {
    auto it = toggleButtons.find(groupName);
    if (it == toggleButtons.end()) return;
    const std::vector<ToggleButtonBase*> group = it->second;  // a view's reaction may add buttons
    for (ToggleButtonBase* button : group) {
        if (!button->targetToggleView) continue;
        if (matches(button)) {
            Activate(button);
        } else {
            Deactivate(button);
        }
    }
}

// Only the button's look is reset; its view is not touched. A button added twice is listed twice.
void ToggleButtonSystem::AddToggleButton(ToggleButtonBase* button) {
    button->InactiveAction();
    toggleButtons[button->toggleGroupName].push_back(button);
}

// Matches by address, so of two buttons sharing a number only the pressed one turns active, while
// selection by number would activate both.
void ToggleButtonSystem::ClickToggleButton(ToggleButtonBase* targetToggle) {
    SwitchGroup(targetToggle->toggleGroupName,
                [targetToggle](ToggleButtonBase* b) { return b == targetToggle; });
}

void ToggleButtonSystem::ActiveToggleViewByNameNumber(const std::string& groupName, int number) {
    SwitchGroup(groupName, [number](ToggleButtonBase* b) { return b->number == number; });
}

void ToggleButtonSystem::ActiveToggleButton(const std::string& groupName, int number) {
    auto it = toggleButtons.find(groupName);
    if (it == toggleButtons.end()) return;
    for (ToggleButtonBase* button : it->second) {
        if (button->number != number) continue;
        Activate(button);
        // Leaving at once also matters because this loop walks the live list, which a view's
        // reaction may have grown.
        return;
    }
}

void ToggleButtonSystem::InactiveToggleButton(ToggleButtonBase* targetToggle) {
    Deactivate(targetToggle);
}

void ToggleButtonSystem::InactiveAllToggleBy(const std::string& toggleGroupName) {
    SwitchGroup(toggleGroupName, [](ToggleButtonBase*) { return false; });
}

// Searches every group, so a button whose group name changed after joining is still found. An
// emptied group keeps its key.
void ToggleButtonSystem::RemoveToggleButton(ToggleButtonBase* button) {
    for (auto& [name, group] : toggleButtons)
        group.erase(std::remove(group.begin(), group.end(), button), group.end());
}

}  // namespace ravenmark
