/*
 * Turns a product id into goods through one fixed table that both the sale check and the grant
 * search. A purchase starts in BuyShopProduct, which checks the id and hands the store a callback.
 * On approval that callback runs CompleteShopPurchase, which grants the contents, records the id
 * and saves. GrantShopProduct on its own neither records nor saves, so a caller using it directly
 * has to do both.
 */
#include "player/ShopProducts.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/tables/CharacterDatabaseStaticJson.h"
#include "foundation/DataBaseRoot.h"
#include "platform/Engine.h"
#include "player/GrantNotice.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {

namespace {

struct MoneyAmount {
    MoneyType type;
    int64_t amount;
};
struct ScrollCount {
    LootScrollType type;
    int64_t count;
};

// A product's contents: the characters of an element pack come first, then the currencies,
// then the scrolls.
struct ShopProduct {
    // Views the string literals in the table, which live as long as the program, so no copy is
    // needed.
    std::string_view id;
    std::vector<MoneyAmount> money;
    std::vector<ScrollCount> scrolls = {};
    // Comes last, so an entry that sets it without scrolls has to pass an empty {} in the scrolls
    // position, as the element packs do.
    std::optional<ElementType> sssCharactersOf = std::nullopt;
};

using M = MoneyType;
using S = LootScrollType;

const std::vector<ShopProduct>& Products() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::vector<ShopProduct> products = {
        // Besides its coins, the recorded "rewards_x2" doubles every later battle reward.
        {"rewards_x2", {{M::Coin, 2'000'000}}},
        {"starter_pack",
         {{M::LegendCharacterStone, 2'000}, {M::LegendEquipmentStone, 2'000}, {M::RelicsStone, 2'000}}},
        {"beginner_pack", {{M::TransStone, 20}, {M::Coin, 10'000'000}}},
        {"fire_pack", {{M::TransStone, 10}}, {}, ElementType::FIRE},
        {"water_pack", {{M::TransStone, 10}}, {}, ElementType::WATER},
        {"forest_pack", {{M::TransStone, 10}}, {}, ElementType::FOREST},
        {"light_pack", {{M::TransStone, 10}}, {}, ElementType::LIGHT},
        {"dark_pack", {{M::TransStone, 10}}, {}, ElementType::DARK},
        {"coin_pack_1", {{M::Coin, 1'000'000}}},
        {"coin_pack_2", {{M::Coin, 15'000'000}}},
        {"coin_pack_3", {{M::Coin, 50'000'000}}},
        {"character_stone_1", {{M::LegendCharacterStone, 2'500}}, {{S::LegendCharacterScroll, 10}}},
        {"equipment_stone_1", {{M::LegendEquipmentStone, 2'500}}, {{S::LegendEquipmentScroll, 10}}},
        {"relic_stone_1", {{M::RelicsStone, 2'500}}, {{S::RelicsScroll, 10}}},
        {"trans_stone_1", {{M::TransStone, 25}}, {{S::LegendCharacterScroll, 10}}},
    };
    return products;
}

// Every SSS character of the element, in table order. The roster limit is not checked: a bought
// pack is always delivered whole.
void GrantSssCharactersOf(ElementType element) {
    for (const GameData& data : CharacterDatabaseStaticJson::Inst().characters)
        if (data.gradeType == GradeType::SSS && data.elementType == element) GrantCharacter(data.idx);
}

}  // namespace

bool IsShopProduct(const std::string& productId) {
    for (const ShopProduct& product : Products())
        if (product.id == productId) return true;
    return false;
}

// Walks the table to the first matching id. For "character_stone_1" that adds 2,500
// LegendCharacterStone, then 10 LegendCharacterScroll. Earlier purchases are not consulted, so a
// second call grants again.
bool GrantShopProduct(const std::string& productId) {
    for (const ShopProduct& product : Products()) {
        if (product.id != productId) continue;
        // Tests whether an element was set, not its value, so an enumerator equal to zero would
        // still count.
        if (product.sssCharactersOf) GrantSssCharactersOf(*product.sssCharactersOf);
        UserInfoDatabase& info = UserInfoDatabase::Inst();
        for (const MoneyAmount& money : product.money)
            info.AddMoneyPoint(money.type, money.amount);
        for (const ScrollCount& scroll : product.scrolls)
            info.AddScrollCount(scroll.type, scroll.count);
        return true;
    }
    return false;
}

namespace {

ActionResult RefuseNotOnSale(const std::string& productId) {
    Engine::Current().log().Write("shop entry sells no product: '" + productId + "'");
    return ActionResult::Refused(kProductNotOnSale);
}

}  // namespace

ActionResult CompleteShopPurchase(const std::string& productId) {
    // The grant doubles as the id check, so an unknown id leaves before anything is recorded.
    // Saving comes last so that it covers both the goods and the record.
    if (!GrantShopProduct(productId)) return RefuseNotOnSale(productId);
    UserInfoDatabase::Inst().AddPurchasedShopItem(productId);
    DataBaseRoot::SaveUserDataAll();
    return ActionResult::Done();
}

// Done means the store was asked, not that the purchase went through; the outcome arrives through
// `answered`.
ActionResult BuyShopProduct(PurchaseService& store, const std::string& productId,
                            std::function<void(PurchaseOutcome)> answered) {
    if (!IsShopProduct(productId)) return RefuseNotOnSale(productId);
    // The id is captured by copy because the callback may outlive the caller's string.
    store.Request(productId, [productId, answered = std::move(answered)](PurchaseOutcome outcome) {
        if (outcome == PurchaseOutcome::Approved) CompleteShopPurchase(productId);
        // Runs after the grant, so a listener already sees the new balances. An empty
        // std::function would throw if called, hence the test.
        if (answered) answered(outcome);
    });
    return ActionResult::Done();
}

}  // namespace ravenmark
