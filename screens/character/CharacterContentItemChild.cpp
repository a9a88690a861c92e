/*
 * Draws one listed entry into its cell and passes presses on to the character screen, which owns
 * the listed data and decides what is marked.
 */
#include "screens/character/CharacterContentItemChild.h"

#include "screens/character/CharacterCard.h"
#include "screens/character/CharacterInfoView.h"

namespace ravenmark {

void CharacterContentItemChild::Refresh(int k) {
    CharacterInfoView* view = CharacterInfoView::Inst();
    // A cell past the end of the list hides and keeps its old entryNum and data.
    if (!view || k < 1 || k > static_cast<int>(view->characterSortCombineDatas.size())) {
        gameObject()->SetActive(false);
        return;
    }
    entryNum = k;
    data = view->characterSortCombineDatas[k - 1];
    DrawCharacterCard(*cell, data, CharacterCardStyle::Entry);
    if (view->curSelectRightToggleNum == 4) return;  // the mark stays as it was
    const bool marked = view->IsMarked(data);
    cell->selectMark->SetActive(marked);
    // Remembered so that a lock change can redraw this cell alone.
    if (marked && view->curSelectRightToggleNum == 1) view->curSelectContentItem = this;
}

void CharacterContentItemChild::RefreshShown(CharacterContentItemChild* item) {
    if (item && item->gameObject()->activeSelf()) item->Refresh(item->entryNum);
}

void CharacterContentItemChild::ButtonClick() {
    if (CharacterInfoView* view = CharacterInfoView::Inst()) view->OnClickEntry(*this);
}

}  // namespace ravenmark
