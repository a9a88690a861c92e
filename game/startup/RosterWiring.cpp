/*
 * Adds the summon and character tabs to the home screen and slots their four pop-ups into the
 * canvas at a computed sibling position, so the message pop-up must already be on the canvas to
 * end up above them.
 */
#include "game/startup/RosterWiring.h"

#include "game/startup/HomeTabs.h"

#include "screens/character/CharacterInfoView.h"
#include "screens/character/RightCharacterPlacePopup.h"
#include "screens/character/RightCharacterRemovePopup.h"
#include "screens/lots/LotRatesPopup.h"
#include "screens/lots/LotResultPopup.h"
#include "screens/summon/SummonView.h"

namespace ravenmark {
namespace {

int IndexOf(GameObject* canvas, const std::string& name, int fallback) {
    for (size_t i = 0; i < canvas->childCount(); ++i)
        if (canvas->child(i)->name == name) return static_cast<int>(i);
    return fallback;
}

template <typename T>
void AddAt(GameObject* canvas, const char* name, int index) {
    GameObject* object = canvas->CreateChild(name);
    object->AddComponent<T>();
    object->SetSiblingIndex(index);
}

}  // namespace

void BuildRosterScreens(GameObject* canvas, HomeView& home) {
    AddHomeTab<SummonView>(home, "SummonView");
    AddHomeTab<CharacterInfoView>(home, "CharacterInfoView");
    // Taken once, before the insertions. If the message pop-up is at 9, the four take 9 to 12 and
    // push it to 13. If it is absent, the child count is used and they go on top in the same
    // order.
    const int belowMessages = IndexOf(canvas, "SimpleTextPopupView", static_cast<int>(canvas->childCount()));
    AddAt<RightCharacterPlacePopup>(canvas, "RightCharacterPlacePopup", belowMessages);
    AddAt<RightCharacterRemovePopup>(canvas, "RightCharacterRemovePopup", belowMessages + 1);
    AddAt<LotResultPopup>(canvas, "LotResultPopup", belowMessages + 2);
    AddAt<LotRatesPopup>(canvas, "LotRatesPopup", belowMessages + 3);
}

}  // namespace ravenmark
