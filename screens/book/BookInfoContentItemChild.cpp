/*
 * Turns a book grid cell into an entry with a reward button. AttachTo builds the parts once, then
 * Refresh binds the cell to an entry number and picks one of three button states from the user's
 * mission record. Pressing the button passes the stored index to the book and refreshes the same
 * entry.
 */
#include "screens/book/BookInfoContentItemChild.h"

#include "foundation/presentation/ColorSystem.h"
#include "player/UserInfoDatabase.h"
#include "screens/book/BookView.h"
#include "ui/Localize.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

BookInfoContentItemChild* BookInfoContentItemChild::AttachTo(IconCell& cell) {
    auto* item = cell.gameObject()->AddComponent<BookInfoContentItemChild>();
    item->cell = &cell;
    item->icon = DropLootInfoIcon::AttachTo(cell);
    // A cell 120 high puts the button at y = -60 - 34 = -94.
    const Vector2 size = cell.gameObject()->GetComponent<RectLayout>()->Size();
    // Under the cell, in the gap the book's grid leaves between its rows.
    item->rewardButton = AddSecondaryButton(
        ViewBuilder(cell.gameObject()).Child("ButtonReward").Size(size.x + 40, 54).At(0, -size.y / 2 - 34),
        [item] { item->ButtonRewarding(); }, "");
    item->rewardButton.label->fontSize = 24;
    return item;
}

void BookInfoContentItemChild::Refresh(int k) {
    entryNum = k;
    BookView* book = BookView::Inst();
    std::shared_ptr<const DropLootData> entry = book ? book->EntryOf(k) : nullptr;
    icon->InitLootInfo(entry, false);
    // Past this point the book is known to exist, since an entry can only come from it.
    if (!entry) return;
    dataIdx = entry->idx;

    const UserInfoDatabase::MissionInfo& mission =
        UserInfoDatabase::Inst().FindMissionInfo(book->CurMissionType(), dataIdx);
    const ColorSystem* colors = ColorSystem::Inst();
    Text& label = *rewardButton.label;
    rewardButton.face->color = colors ? colors->buttonGrayBackEnable : widget_style::kSecondaryColor;
    // Tested first, so a collected reward shows as collected whatever the allow flag says.
    if (mission.rewarded) {
        label.text = Localize("book_collected");
        if (colors) label.color = colors->textGrayDisable;
    } else if (!mission.allow) {
        label.text = Localize("book_not_obtained");
        if (colors) {
            label.color = colors->textGrayDisable;
            rewardButton.face->color = colors->buttonGrayBackDisable;
        }
        cell->blind->SetActive(true);
    } else {
        label.text = Localize("book_collect");
        if (colors) label.color = colors->GetGradeColor(GradeType::A);
    }
}

void BookInfoContentItemChild::ButtonRewarding() {
    if (BookView* book = BookView::Inst()) book->OnClickReward(dataIdx);
    // Reads the mission record again, so the label follows whatever the claim changed.
    Refresh(entryNum);
}

void BookInfoContentItemChild::ButtonOpenInfoPopup() {
    icon->ButtonOpenInfoPopup();
}

// The button holds references of its own, so it has to be remapped along with the two pointers.
void BookInfoContentItemChild::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(cell);
    remap.Apply(icon);
    rewardButton.RemapReferences(remap);
}

}  // namespace ravenmark
