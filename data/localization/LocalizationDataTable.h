#pragma once
// The translations of the interface texts, looked up by key in a language.
#include <functional>
#include <string>
#include <vector>

#include "data/json/ContentProblem.h"
#include "foundation/Singletons.h"
#include "platform/Resources.h"
#include "platform/SystemLanguage.h"

namespace ravenmark {

class FieldReader;

class LocalizationDataTable : public SimpleStaticClass<LocalizationDataTable> {
  public:
    static constexpr const char* ResourcePath = "GameData/Ravenmark - localizationList";

    struct LocalizationData {
        std::string key;  // compared exactly: case and whole text
        std::string kr;
        std::string en;
        std::string jp;

        static constexpr const char* kRecordName = "LocalizationData";
        void ReadFields(FieldReader& reader);
    };

    std::vector<LocalizationData> localizationList;
    // Told of every text looked up, a key or not: a check that every key the screens use is
    // translated listens here while it walks the screens.
    static inline std::function<void(const std::string& key)> onLookUp;

    void Load();
    void LoadFromText(const std::string& text, const std::string& file);

    // The key's text in the language (the game passes the player's,
    // game/startup/DataTableWiring.cpp); the key itself when there is no such
    // key or its text in that language is empty.
    std::string FindOfKey(const std::string& key, SystemLanguage language) const;
    const LocalizationData* Find(const std::string& key) const;
};

}  // namespace ravenmark
