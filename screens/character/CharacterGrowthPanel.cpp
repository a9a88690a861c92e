/*
 * Connects the growth tabs to the current character screen: with no screen the selection is empty
 * and the refresh does nothing; otherwise currencies, information panel and list are refreshed in
 * turn.
 */
#include "screens/character/CharacterGrowthPanel.h"

#include "screens/character/CharacterInfoView.h"

namespace ravenmark {

std::optional<CharacterCombineData> SelectedCharacterOfScreen() {
    CharacterInfoView* view = CharacterInfoView::Inst();
    return view ? view->curSelectCombineData : std::nullopt;
}

void RefreshCharacterScreenAfterGrowth() {
    if (CharacterInfoView* view = CharacterInfoView::Inst()) {
        view->RefreshMoneys();
        view->RefreshRightInfo();
        view->RefreshCharacterScrollView();
    }
}

}  // namespace ravenmark
