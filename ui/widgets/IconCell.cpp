/*
 * Builds a square grid cell whose parts are all sized as fractions of one side length, then lets a
 * screen fill them in. Build makes every part once and ends in Clear, so a new cell and a reused
 * one start from the same blank state. The setters only change parts that exist already, and what
 * they set stays until it is set again or Clear runs.
 */
#include "ui/widgets/IconCell.h"

#include <algorithm>
#include <cctype>

#include "foundation/presentation/ButtonSound.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

// Makes a centred square image that starts hidden and ignores the pointer, so a press on it is
// left to what lies under it.
GameObject* Mark(ViewBuilder& cell, const char* name, const char* sprite, float size, float x, float y) {
    ViewBuilder mark = cell.Child(name).Size(size, size).At(x, y);
    mark.AddImage(sprite)->raycastTarget = false;
    mark.Hidden();
    return mark.object();
}

}  // namespace

IconCell* IconCell::Build(const ViewBuilder& parent, const std::string& name, float size) {
    namespace style = widget_style;
    ViewBuilder cell = parent.Child(name).Size(size, size);
    IconCell* made = cell.object()->AddComponent<IconCell>();
    // Must be set before BaseFontSize() is called below, which would otherwise work from the
    // default 180.
    made->size_ = size;
    made->frame = cell.AddImage(style::kCellSprite);
    made->button = cell.object()->AddComponent<Button>();
    cell.object()->AddComponent<ButtonSound>();

    ViewBuilder icon = cell.Child("Icon").Size(size * 0.8f, size * 0.8f);
    made->icon = icon.AddImage("");
    made->icon->raycastTarget = false;
    const int font = made->BaseFontSize();
    // The corner texts keep inside the frame's border.
    made->topText = cell.Child("TopText")
                        .Size(size * 0.84f, size * 0.5f)
                        .At(0, size * 0.18f)
                        .AddText("", font, TextAnchor::UpperLeft);
    made->centerText = cell.Child("CenterText").Stretch().AddText("", font * 2);
    made->bottomText = cell.Child("BottomText")
                           .Size(size * 0.84f, size * 0.25f)
                           .At(0, -size * 0.335f)
                           .AddText("", font, TextAnchor::LowerRight);
    // The centre at 0.33 plus half of 0.28 puts the badge's outer edges at 0.47 of the size, just
    // inside the cell's own edge at 0.5.
    ViewBuilder badgeBack =
        cell.Child("BadgeBack").Size(size * 0.28f, size * 0.28f).At(size * 0.33f, size * 0.33f);
    made->badgeBack = badgeBack.AddImage(style::kCellSprite);
    made->badgeBack->raycastTarget = false;
    made->badge = badgeBack.Child("Badge").Size(size * 0.22f, size * 0.22f).AddImage("");
    made->badge->raycastTarget = false;
    made->emptyMark = Mark(cell, "EmptyMark", style::kEmptyMark, size * 0.4f, 0, 0);
    made->blind = cell.Child("Blind").Stretch().object();
    ViewBuilder(made->blind).AddImage(style::kCellSprite, style::kBlindColor)->raycastTarget = false;
    made->blind->SetActive(false);
    made->lockMark = Mark(cell, "LockMark", style::kLockMark, size * 0.24f, -size * 0.34f, -size * 0.3f);
    made->placedMark =
        Mark(cell, "PlacedMark", style::kPlacedMark, size * 0.26f, size * 0.34f, -size * 0.04f);
    made->checkMark = Mark(cell, "CheckMark", style::kCheckMark, size * 0.5f, 0, 0);
    // Larger than the cell, so it shows around the frame: 194.4 for a cell of 180.
    made->selectMark = Mark(cell, "SelectMark", style::kSelectMark, size * 1.08f, 0, 0);
    made->Clear(style::kSecondaryColor);
    return made;
}

void IconCell::Clear(Color frameColor) {
    frame->color = frameColor;
    icon->sprite.clear();
    icon->gameObject()->SetActive(false);
    topText->text.clear();
    centerText->text.clear();
    bottomText->text.clear();
    // SetBottomName may have shrunk the font, and a count written straight into bottomText later
    // would keep that size.
    bottomText->fontSize = BaseFontSize();
    badgeBack->gameObject()->SetActive(false);
    for (GameObject* mark : {lockMark, placedMark, checkMark, emptyMark, selectMark, blind})
        mark->SetActive(false);
}

int IconCell::BaseFontSize() const {
    // Scales the style's size from a cell of 180 and drops the fraction: 180 gives 28, 120 gives
    // 18.
    return static_cast<int>(size_ * widget_style::kCellFontSize / 180.0f);
}

void IconCell::SetBottomName(const std::string& name) {
    // Widths in font sizes, on the generous side since the text wraps when it does not fit: a
    // Hangul or kana glyph about one, a Latin capital or digit about 0.72, a lower-case letter 0.6,
    // a space 0.3.
    float ems = 0;
    for (size_t i = 0; i < name.size();) {
        // Unsigned, since a negative char would pass the test for below 0x80 and is not a valid
        // argument for std::isupper.
        const unsigned char lead = static_cast<unsigned char>(name[i]);
        // The lead byte of a UTF-8 character gives its length, so each character is counted once.
        // If the last one is cut short, i passes the end and the loop stops without reading
        // further.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length >= 3)
            ems += 1.0f;
        else if (lead == ' ')
            ems += 0.3f;
        else if (std::isupper(lead) || std::isdigit(lead) || length == 2)
            ems += 0.72f;
        else
            ems += 0.6f;
        i += length;
    }
    const float width = size_ * 0.8f;  // inside the 0.84 box, with the font's side bearings
    const int base = BaseFontSize();
    // In a cell of 180 the width is 144 and the base 28. Seven Hangul glyphs need 196, so the font
    // becomes 144 / 7 = 20; twelve would need 12, but the floor of half the base keeps 14 and the
    // text wraps. An empty name has zero ems, fails the comparison and so never reaches the
    // division.
    bottomText->fontSize =
        ems * static_cast<float>(base) > width ? std::max(base / 2, static_cast<int>(width / ems)) : base;
    bottomText->text = name;
}

void IconCell::SetPicture(const std::string& sprite, Layout layout) {
    // For a cell of 180 the picture is 90, 118.8 or 140.4 across.
    const float scale = layout == Layout::SmallIcon ? 0.5f : layout == Layout::Item ? 0.66f : 0.78f;
    ViewBuilder at(icon->gameObject());
    at.Size(size_ * scale, size_ * scale).At(0, layout == Layout::Character ? -size_ * 0.02f : 0);
    icon->sprite = sprite;
    // An empty sprite name hides the picture, so an image without a sprite is not drawn as a plain
    // surface.
    icon->gameObject()->SetActive(!sprite.empty());
}

void IconCell::SetBadge(const std::string& sprite, Color backColor) {
    badgeBack->color = backColor;
    badge->sprite = sprite;
    badgeBack->gameObject()->SetActive(true);
}

void IconCell::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(frame);
    remap.Apply(icon);
    remap.Apply(topText);
    remap.Apply(centerText);
    remap.Apply(bottomText);
    remap.Apply(badgeBack);
    remap.Apply(badge);
    // The loop takes the members' addresses because Apply has to change the members themselves,
    // not copies of them. A pointer added to the class needs a line here too.
    for (GameObject** mark : {&lockMark, &placedMark, &checkMark, &emptyMark, &selectMark, &blind})
        remap.Apply(*mark);
    remap.Apply(button);
}

}  // namespace ravenmark
