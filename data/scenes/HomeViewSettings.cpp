#include "data/scenes/HomeViewSettings.h"

namespace ravenmark {

void HomeTabSetting::ReadFields(FieldReader& r) {
    r.Read("number", number, Required() | AtLeast(1));
    r.Read("view", view, Required());
    r.Read("labelKey", labelKey);
    r.Read("icon", icon);
}

void HomeViewSettings::ReadFields(FieldReader& r) {
    r.Read("tabs", tabs);
}

}  // namespace ravenmark
