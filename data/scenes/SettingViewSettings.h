#pragma once
// The settings tab's scene settings: its language buttons, each the language value it stores
// (the platform's numbering: 23 Korean, 10 English, 22 Japanese) and its label.
#include <cstdint>
#include <string>
#include <vector>

#include "data/json/FieldReader.h"

namespace ravenmark {

struct LanguageButtonSetting {
    int32_t language = 23;
    std::string labelKey;  // a localization key, or the language's own name

    static constexpr const char* kRecordName = "LanguageButtonSetting";
    void ReadFields(FieldReader& reader);
};

struct SettingViewSettings {
    static constexpr const char* kResource = "GameData/Scenes/SettingView";
    std::vector<LanguageButtonSetting> languageButtons;

    static constexpr const char* kRecordName = "SettingViewSettings";
    void ReadFields(FieldReader& reader);
};

}  // namespace ravenmark
