/*
 * Ties the JSON field names of the home screen's settings to struct members, one schema per record
 * type.
 */
#include "data/scenes/HomeViewSettings.h"

namespace ravenmark {

template <>
const Schema<HomeTabSetting>& SchemaOf<HomeTabSetting>() {
    using S = HomeTabSetting;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The strings are the names used in the settings file, so renaming one here means
    // renaming it there.
    static const Schema<S> schema = Schema<S>()
                                        .Add("number", &S::number)
                                        .Add("view", &S::view)
                                        .Add("labelKey", &S::labelKey)
                                        .Add("icon", &S::icon);
    return schema;
}

template <>
const Schema<HomeViewSettings>& SchemaOf<HomeViewSettings>() {
    static const Schema<HomeViewSettings> schema =
        Schema<HomeViewSettings>().Add("tabs", &HomeViewSettings::tabs);
    return schema;
}

}  // namespace ravenmark
