#pragma once
// Names of the sprites the front end draws without art: content and game code point at them by
// these names, and a PNG at content/Sprites/<name>.png (with ':' written as '_') replaces the
// drawn one. Any other name is drawn as a rounded tile in a colour of its own with a short label.
//   "Figure:<role>:<element>:<grade>"  a combatant: role "Dealer", "Debuffer", "Supporter",
//                                      "Tanker", "Multi"; element "FIRE" .. "NORMAL"; grade "B" .. "SSS"
//   "Background:<n>"                   battle background number n
//   "Gear:<kind>:<grade>"              an equipment piece: kind "Sword", "Spear", "Shield", "Armor",
//                                      "Necklace", "Ring"; grade "B" .. "SSS"
//   "Item:<kind>:<grade>"              an item: kind "Heal", "Mana", "Antidote", "Haste", "Elixir"
//                                      (flasks), "Bomb", "Charm", "Feather", "Blessing"
//   "Relic:<kind>:<colour>"            a relic: kind "Stone", "Feather", "Eye", "Cloak", "Fang", "Seal",
//                                      "Crystal", "Cup", "Arrowhead", "Crest", "Seed"; colour "Red",
//                                      "Gold", "Blue", "Green", "Violet", "White"
//   "Fx:<kind>[:<element>]"            a display visual: "Explosion", "Bullet", "Projectile", "Chain",
//                                      "Beam", "BeamStart", "BeamEnd", "Hit", or a kept status visual
//                                      ("Stun", "Sleep", "Shield", "Buff", "Debuff", "Poison", "Burn",
//                                      "Provocation", "Invincibility", "Heal")
#include <string>
#include <string_view>

namespace ravenmark {

inline std::string FigureSpriteName(std::string_view role, std::string_view element, std::string_view grade) {
    return "Figure:" + std::string(role) + ":" + std::string(element) + ":" + std::string(grade);
}

inline std::string BackgroundSpriteName(int number) {
    return "Background:" + std::to_string(number);
}

inline std::string EffectSpriteName(std::string_view kind, std::string_view element = {}) {
    std::string name = "Fx:" + std::string(kind);
    if (!element.empty()) name += ":" + std::string(element);
    return name;
}

}  // namespace ravenmark
