// The content checker's look at the shop's scene settings: every entry offers something the
// game can give. A product entry whose id the shop does not sell would take the player's money
// and grant nothing; a video entry whose id is no free reward would play a video for nothing.
#include "data/content/ContentCheck.h"
#include "data/scenes/ShopViewSettings.h"
#include "player/FreeVideoRewards.h"
#include "player/ShopProducts.h"

namespace ravenmark {
namespace {

const bool registered = ContentChecks::Register(
    "shop entries", [](const Resources& resources, const CheckedContent&, ContentProblems& problems) {
        if (!resources.Exists(ShopViewSettings::kResource)) return;  // the scene settings check names it
        const TextResource resource = resources.LoadText(ShopViewSettings::kResource);
        // The fields' own problems are the scene settings check's; only the offers are judged here.
        ContentProblems readProblems;
        const auto shop = ReadRecordText<ShopViewSettings>(resource, ReadMode::Check, readProblems);
        for (size_t c = 0; c < shop.categories.size(); ++c) {
            const auto& entries = shop.categories[c].entries;
            for (size_t e = 0; e < entries.size(); ++e) {
                const ShopEntrySetting& entry = entries[e];
                const std::string at =
                    "categories[" + std::to_string(c) + "].entries[" + std::to_string(e) + "].uid";
                if (entry.isVideo && !IsFreeVideoReward(entry.uid))
                    problems.push_back({resource.file, at, "no free video reward '" + entry.uid + "'"});
                if (!entry.isVideo && !IsShopProduct(entry.uid))
                    problems.push_back({resource.file, at, "the shop sells no product '" + entry.uid + "'"});
            }
        }
    });

}  // namespace
}  // namespace ravenmark
