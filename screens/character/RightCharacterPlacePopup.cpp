/*
 * Shows one deck at a time as six slot cells and lets the player place or unplace the character
 * selected in CharacterInfoView. The selection is read from that view on each press and refresh,
 * so the popup keeps no copy of it. Deck and slot numbers are 1-based here and become 0-based when
 * passed to the roster or the placement calls. A successful change redraws both this popup and the
 * character list; a refused one only shows its message.
 */
#include "screens/character/RightCharacterPlacePopup.h"

#include "foundation/presentation/ColorSystem.h"
#include "player/CharacterPlacement.h"
#include "screens/character/CharacterCard.h"
#include "screens/character/CharacterInfoView.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

void RightCharacterPlacePopup::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 1260, 620);
    Text* title = panel.Child("Title").Size(1100, 60).At(0, 250).AddText("ui_place_title",
                                                                         widget_style::kTitleFontSize);
    title->color = widget_style::kTitleColor;
    // Buttons are appended in deck order, so deck k is found at deckButtons[k - 1]; the x
    // positions come out as -240, 0 and 240. k is captured by value because the loop variable is
    // gone when a button is pressed.
    for (int k = 1; k <= kDeckCount; ++k)
        deckButtons.push_back(AddSecondaryButton(
            panel.Child("ButtonDeck" + std::to_string(k)).Size(220, 70).At(-240 + 240 * (k - 1), 160),
            [this, k] { ButtonDeck(k); }, "ui_deck_" + std::to_string(k)));
    // Cells are 170 wide at a step of 200, running from x = -500 for slot 1 to 500 for slot 6,
    // which leaves 30 between neighbours.
    for (int k = 1; k <= kSlotCount; ++k) {
        IconCell* cell = IconCell::Build(panel, "ButtonPlace" + std::to_string(k), 170);
        ViewBuilder(cell->gameObject()).At(-500 + 200 * (k - 1), -20);
        cell->button->AddListener([this, k] { ButtonPlace(k); });
        slots[k - 1] = cell;
    }
    unplaceButton = AddSecondaryButton(
        panel.Child("ButtonUnplace").Size(260, 90).At(-160, -230), [this] { ButtonUnplace(); }, "ui_unplace");
    AddPrimaryButton(
        panel.Child("ButtonClose").Size(260, 90).At(160, -230), [this] { Close(); }, "ui_close");
}

// The refresh on each opening picks up a selection or roster that changed while the popup was
// closed.
void RightCharacterPlacePopup::Open() {
    BaseViewEscapeStatic::Open();
    RefreshView();
}

// Needs the slots and buttons from BuildView, as it dereferences them unchecked.
void RightCharacterPlacePopup::RefreshView() {
    CharacterInfoView* view = CharacterInfoView::Inst();
    UserCharacterDatabase& roster = UserCharacterDatabase::Inst();
    const ColorSystem* colors = ColorSystem::Inst();
    const auto& deck = roster.placedCharacterDecks.at(curSelectDeckNum - 1);
    for (int k = 1; k <= kSlotCount; ++k) {
        IconCell& cell = *slots[k - 1];
        // A deck may hold fewer entries than there are slots. With four entries, slot 5 asks for
        // index 4, which is out of range, and gets an empty uid.
        const std::string uid =
            k - 1 < static_cast<int>(deck.size()) ? std::string(deck[k - 1]) : std::string();
        // An absent view, an empty uid and a uid the view can't find all end as an empty slot.
        auto entry = view && !uid.empty() ? view->FindCharacterCombineData(uid) : std::nullopt;
        if (entry) {
            DrawCharacterCard(cell, *entry, CharacterCardStyle::Card);
            // Set after the card is drawn, so the drawing can't switch the mark back on.
            cell.placedMark->SetActive(false);
        } else {
            DrawEmptyCharacterSlot(cell);
        }
    }
    // The slots are already up to date here; without colours only the tinting below is skipped.
    if (!colors) return;
    for (int k = 1; k <= kDeckCount; ++k) {
        deckButtons[k - 1].face->color =
            k == curSelectDeckNum ? colors->buttonGrayBackEnable : colors->buttonGrayBackDisable;
        deckButtons[k - 1].label->color =
            k == curSelectDeckNum ? colors->textGrayEnable : colors->textGrayDisable;
    }
    // Tests the selected character against the shown deck only, so one placed in another deck
    // counts as not placed. The result dims the label but doesn't disable the button.
    const bool inDeck =
        view && view->curSelectCombineData &&
        roster.IsPlacedCharacterByDeck(view->curSelectCombineData->userData->uid, curSelectDeckNum - 1);
    unplaceButton.label->color = inDeck ? colors->textGrayEnable : colors->textGrayDisable;
}

void RightCharacterPlacePopup::ButtonDeck(int num) {
    if (num == curSelectDeckNum) return;
    curSelectDeckNum = num;
    RefreshView();
}

void RightCharacterPlacePopup::AfterChange() {
    RefreshView();
    if (CharacterInfoView* view = CharacterInfoView::Inst()) view->RefreshCharacterScrollView();
}

// For example, slot 3 while deck 2 is shown calls PlaceCharacter(1, 2, uid). A result that is
// neither refused nor done leaves the screen as it is.
void RightCharacterPlacePopup::ButtonPlace(int num) {
    CharacterInfoView* view = CharacterInfoView::Inst();
    if (!view || !view->curSelectCombineData) return;
    ActionResult result =
        PlaceCharacter(curSelectDeckNum - 1, num - 1, view->curSelectCombineData->userData->uid);
    if (result.refused()) {
        if (auto* popup = SimpleTextPopupView::Inst()) popup->OpenText(result.message, result.positive);
        return;
    }
    if (result.done()) AfterChange();
}

// Needs no slot number: the character is identified by uid within the shown deck.
void RightCharacterPlacePopup::ButtonUnplace() {
    CharacterInfoView* view = CharacterInfoView::Inst();
    if (!view || !view->curSelectCombineData) return;
    ActionResult result = UnplaceCharacter(curSelectDeckNum - 1, view->curSelectCombineData->userData->uid);
    if (result.refused()) {
        if (auto* popup = SimpleTextPopupView::Inst()) popup->OpenText(result.message, result.positive);
        return;
    }
    if (result.done()) AfterChange();
}

}  // namespace ravenmark
