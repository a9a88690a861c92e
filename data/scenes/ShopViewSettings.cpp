/*
 * Binds the shop's JSON fields in three nested records: the screen reads its categories, and each
 * category its entries.
 */
#include "data/scenes/ShopViewSettings.h"

namespace ravenmark {

void ShopEntrySetting::ReadFields(FieldReader& r) {
    r.Read("uid", uid, Required());
    r.Read("isOnePurchase", isOnePurchase);
    r.Read("isVideo", isVideo);
    r.Read("nameKey", nameKey, Required());
    r.Read("infoKey", infoKey);
    r.Read("price", price);
    r.Read("icon", icon);
}

void ShopCategorySetting::ReadFields(FieldReader& r) {
    r.Read("labelKey", labelKey, Required());
    r.Read("entries", entries);
}

void ShopViewSettings::ReadFields(FieldReader& r) {
    // With one to four entries in a row, the two rows CheckShop counts on hold between 2 and 8
    // cards.
    r.Read("entriesPerRow", entriesPerRow, Range(1, kMaxEntriesPerRow));
    r.Read("categories", categories);
    r.Read("admobAppId", admobAppId, Required());
    r.Read("admobVideoId", admobVideoId, Required());
    r.Read("testDeviceIds", testDeviceIds);
}

}  // namespace ravenmark
