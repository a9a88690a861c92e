#pragma once
// The interface's own sprites, drawn without art files: surfaces ("UI:Panel", "UI:Bar",
// "UI:Button", "UI:Cell", "UI:Highlight"), marks ("UI:Mark:Lock", "UI:Mark:Check",
// "UI:Mark:Placed", "UI:Mark:Empty", "UI:Mark:Select") and the interface icons of currencies,
// scrolls, experience and battle positions ("UIIcons/Coin", "UIIcons/Dealer", ...). Surfaces are
// drawn light so that the image's colour tints them; icons keep colours of their own.
#include <string_view>

#include "platform/desktop/Painter.h"

namespace ravenmark {

class TextPainter;

// Draws `name` if it is one of the interface's sprites; false when it is not.
bool DrawInterfaceSprite(Painter& p, TextPainter& text, std::string_view name, const Frame2D& f, Color tint);

}  // namespace ravenmark
