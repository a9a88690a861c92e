/*
 * Binds the language buttons' JSON fields; which language values are allowed is decided by
 * CheckSettingView.
 */
#include "data/scenes/SettingViewSettings.h"

namespace ravenmark {

void LanguageButtonSetting::ReadFields(FieldReader& r) {
    r.Read("language", language, Required());
    r.Read("labelKey", labelKey);
}

void SettingViewSettings::ReadFields(FieldReader& r) {
    r.Read("languageButtons", languageButtons);
}

}  // namespace ravenmark
