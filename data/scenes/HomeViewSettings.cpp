#include "data/scenes/HomeViewSettings.h"

#include "data/json/FieldReader.h"

namespace ravenmark {

void HomeTabSetting::ReadFields(FieldReader& r) {
    r.Read("number", number);
    r.Read("view", view);
    r.Read("labelKey", labelKey);
    r.Read("icon", icon);
}

void HomeViewSettings::ReadFields(FieldReader& r) {
    r.Read("tabs", tabs);
}

}  // namespace ravenmark
