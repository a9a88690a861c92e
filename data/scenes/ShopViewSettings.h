#pragma once
// The shop tab's scene settings: its categories in order, the entries each lists (which product
// or free reward an entry offers, whether it sells once, its texts and picture), how many entries
// share a row, and the ads service's account identifiers.
#include <cstdint>
#include <string>
#include <vector>

#include "data/json/FieldReader.h"

namespace ravenmark {

struct ShopEntrySetting {
    std::string uid;             // the product id, or the free reward id of a video entry
    bool isOnePurchase = false;  // sold once; marked as bought for good afterwards
    bool isVideo = false;        // a free reward for watching a rewarded video
    std::string nameKey;         // localization key of the entry's name
    std::string infoKey;         // localization key of what it grants
    std::string price;           // the price the store lists, shown on a product's button
    std::string icon;            // an interface icon ("Coin") or a picture name

    static constexpr const char* kRecordName = "ShopEntrySetting";
    void ReadFields(FieldReader& reader);
};

struct ShopCategorySetting {
    std::string labelKey;  // localization key of the category's tab button
    std::vector<ShopEntrySetting> entries;

    static constexpr const char* kRecordName = "ShopCategorySetting";
    void ReadFields(FieldReader& reader);
};

struct ShopViewSettings {
    static constexpr const char* kResource = "GameData/Scenes/ShopView";
    // A category's panel shows two rows of entry cards, at most four to a row: a card narrower or
    // shorter than that cuts its texts off.
    static constexpr int32_t kRowsPerCategory = 2;
    static constexpr int32_t kMaxEntriesPerRow = 4;
    int32_t entriesPerRow = 4;
    std::vector<ShopCategorySetting> categories;
    // The account at the ads service: the application, the rewarded video's ad unit, and the
    // devices that are always served test videos.
    std::string admobAppId;
    std::string admobVideoId;
    std::vector<std::string> testDeviceIds;

    static constexpr const char* kRecordName = "ShopViewSettings";
    void ReadFields(FieldReader& reader);
};

}  // namespace ravenmark
