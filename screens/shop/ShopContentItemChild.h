#pragma once
// One entry of the shop: a product for sale or a free reward for watching a rewarded video, on a
// card with its picture, name, contents and the button that buys or plays it. What it offers is
// a scene setting of the shop.
#include <string>

#include "data/scenes/ShopViewSettings.h"
#include "platform/Component.h"
#include "ui/ViewBuilder.h"
#include "ui/widgets/Buttons.h"

namespace ravenmark {

class ShopContentItemChild final : public ComponentOf<ShopContentItemChild> {
  public:
    std::string uid;
    bool isOnePurchase = false;
    bool isVideo = false;
    std::string infoKey;  // localization key of the contents line
    std::string price;    // shown on a product's button until a one-time product is bought

    Image* iconImage = nullptr;
    Text* nameText = nullptr;
    Text* infoText = nullptr;
    LabeledButton purchaseButton;
    Text* costText = nullptr;  // the button's label

    // An entry card of `size` centred at `at` in `parent`, offering what `setting` names.
    static ShopContentItemChild* Build(const ViewBuilder& parent, const std::string& name, Vector2 at,
                                       Vector2 size, const ShopEntrySetting& setting);

    // A bought one-time product reads "구매완료" in the disabled colour; the free coins show the
    // range the player's progress gives.
    void Refresh();
    // Plays the entry's video, or buys its product (a one-time product already bought only refreshes).
    void ButtonPurchase();

    void RemapReferences(const ObjectRemap& remap) override;
};

}  // namespace ravenmark
