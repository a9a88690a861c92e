/*
 * Reports a refused result in the pop-up and tells the caller whether to stop.
 */
#include "screens/common/RefusalPopup.h"

#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {

// Returns true even without a pop-up to show the message.
bool ShowRefusal(const ActionResult& result) {
    if (!result.refused()) return false;
    if (SimpleTextPopupView* popup = SimpleTextPopupView::Inst())
        popup->OpenText(result.message, result.positive);
    return true;
}

}  // namespace ravenmark
