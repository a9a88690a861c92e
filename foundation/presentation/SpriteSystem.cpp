/*
 * Answers icon lookups from two name-to-image tables and fills the interface one with its default
 * names when the component is created. Results are copies, so they stay valid when an atlas
 * changes later.
 */
#include "foundation/presentation/SpriteSystem.h"

#include "foundation/presentation/PresentationNames.h"

namespace ravenmark {

std::string SpriteSystem::GetUIIcons(const std::string& spriteName) const {
    if (const std::string* sprite = uiIconAtlas.GetSprite(spriteName)) return *sprite;
    if (const std::string* sprite = pointIconsAtlas.GetSprite(spriteName)) return *sprite;
    return {};
}

// The number becomes plain decimal text, so 7 finds the sprite "7" and never "07".
std::string SpriteSystem::GetCharacterIcons(int num) const {
    const std::string* sprite = pointIconsAtlas.GetSprite(std::to_string(num));
    return sprite ? *sprite : std::string();
}

void SpriteSystem::AddDefaultIcons() {
    for (int i = 0; i < kMoneyTypeCount; ++i)
        uiIconAtlas.Add(MoneyTypeName(static_cast<MoneyType>(i)));
    for (int i = 0; i < kLootScrollTypeCount; ++i)
        uiIconAtlas.Add(LootScrollTypeName(static_cast<LootScrollType>(i)));
    uiIconAtlas.Add("exp");
    uiIconAtlas.Add("lock_on");
    uiIconAtlas.Add("lock_off");
    uiIconAtlas.Add("Settings");
    for (const char* position : {"Dealer", "Debuffer", "Supporter", "Tanker", "Multi"})
        uiIconAtlas.Add(position);
}

}  // namespace ravenmark
