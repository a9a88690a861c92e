#pragma once
// One cell of an icon grid: a frame in a colour, a picture, a grade line on top, a count or level
// line at the bottom, a small badge (a character's position on its coloured back) and the marks
// a list entry may carry. Every screen's entries (characters, equipment, relics, items, loot,
// stages) are cells, so they all look alike; the screen decides what each part shows.
#include <functional>
#include <string>

#include "platform/UiElements.h"
#include "ui/ViewBuilder.h"

namespace ravenmark {

class IconCell final : public ComponentOf<IconCell> {
  public:
    Image* frame = nullptr;      // the cell's own image, tinted with the frame colour
    Image* icon = nullptr;       // "Icon"
    Text* topText = nullptr;     // "TopText": the grade line
    Text* centerText = nullptr;  // "CenterText": a label over the picture (a stage number)
    Text* bottomText = nullptr;  // "BottomText": the count or level line
    Image* badgeBack = nullptr;  // "BadgeBack": the position badge's back, with "BadgeBack/Badge"
    Image* badge = nullptr;
    GameObject* lockMark = nullptr;    // "LockMark"
    GameObject* placedMark = nullptr;  // "PlacedMark"
    GameObject* checkMark = nullptr;   // "CheckMark"
    GameObject* emptyMark = nullptr;   // "EmptyMark": the cell stands for an empty slot
    GameObject* selectMark = nullptr;  // "SelectMark": the chosen entry of a list
    GameObject* blind = nullptr;       // "Blind": darkens a locked entry
    Button* button = nullptr;

    // A cell of `size` canvas pixels under `parent`, named `name`.
    static IconCell* Build(const ViewBuilder& parent, const std::string& name, float size);

    // Back to a blank cell: no picture, texts, badge or marks; the frame in `frameColor`.
    void Clear(Color frameColor);
    // The picture in one of the three sizes: a small icon (currencies, scrolls), an item
    // (equipment, relics) or a character (with room for its badge).
    enum class Layout { SmallIcon, Item, Character };
    void SetPicture(const std::string& sprite, Layout layout);
    void SetBadge(const std::string& sprite, Color backColor);
    // A name on the bottom line, drawn smaller when it would not fit the cell's width on one line.
    void SetBottomName(const std::string& name);

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    int BaseFontSize() const;

    float size_ = 180.0f;
};

}  // namespace ravenmark
