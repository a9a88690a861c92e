#pragma once
// The collection book's scene settings: its category tabs, its character filters and the
// entries on a row of its grid.
#include <cstdint>
#include <string>
#include <vector>

#include "data/json/FieldReader.h"

namespace ravenmark {

struct BookViewSettings {
    static constexpr const char* kResource = "GameData/Scenes/BookView";
    static constexpr int kCategoryCount = 4;   // characters, equipment, items, relics
    static constexpr int kMaxFilterCount = 7;  // all, then one per element FIRE .. NORMAL

    // The category buttons' labels, a localization key each, in category order.
    std::vector<std::string> categoryLabelKeys;
    // The character filters: 1 keeps all, k >= 2 the element of value k - 2.
    std::vector<std::string> filterLabelKeys;
    int32_t entriesPerRow = 7;

    static constexpr const char* kRecordName = "BookViewSettings";
    void ReadFields(FieldReader& reader);
};

}  // namespace ravenmark
