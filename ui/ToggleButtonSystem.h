#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/Singletons.h"

namespace ravenmark {

class ToggleButtonBase;

// The tab groups: each group's buttons in the order they joined. Only buttons
// with a target view take part in switching; the others are left alone.
class ToggleButtonSystem final
    : public ComponentOf<ToggleButtonSystem, SimpleStaticSerializedMono<ToggleButtonSystem>> {
  public:
    std::map<std::string, std::vector<ToggleButtonBase*>> toggleButtons;

    // Gives the button its inactive look, then appends it to its group.
    void AddToggleButton(ToggleButtonBase* button);
    // The clicked button and its view become active, the rest of the group inactive.
    void ClickToggleButton(ToggleButtonBase* targetToggle);
    // As a click on the group's buttons with that number.
    void ActiveToggleViewByNameNumber(const std::string& groupName, int number);
    // Activates the group's first button with that number and its view; touches no other.
    void ActiveToggleButton(const std::string& groupName, int number);
    void InactiveToggleButton(ToggleButtonBase* targetToggle);
    void InactiveAllToggleBy(const std::string& toggleGroupName);

    // A button that is destroyed leaves its group.
    void RemoveToggleButton(ToggleButtonBase* button);

  private:
    static void Activate(ToggleButtonBase* button);
    static void Deactivate(ToggleButtonBase* button);
    // Every button of the group with a view: matching ones activated, the rest deactivated.
    template <typename Matches>
    void SwitchGroup(const std::string& groupName, Matches matches);
};

}  // namespace ravenmark
