/*
 * Builds a scene for tests of the character and summon tabs on top of LotFixture. SetUp creates
 * the services, then a canvas with both views and their pop-ups, but leaves the views unstarted. A
 * test can therefore still arrange player data before it calls Start, and then works through the
 * helpers. List entries are numbered from 1 in those helpers, while the view's data vector starts
 * at 0.
 */
#pragma once
// The character and summon tabs on the small tables of LotFixture, in a headless scene with
// the presentation services, the message pop-up and the lot pop-ups, started as the game starts them.
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/SoundSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "player/GrantNotice.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/character/RightCharacterPlacePopup.h"
#include "screens/character/RightCharacterRemovePopup.h"
#include "screens/lots/LotRatesPopup.h"
#include "screens/lots/LotResultPopup.h"
#include "screens/summon/SummonView.h"
#include "tests/player/LotFixture.h"
#include "ui/EscapeSystem.h"
#include "ui/popups/SimpleTextPopupView.h"

namespace ravenmark {

struct RosterScreenFixture : LotFixture {
    GameObject* canvas = nullptr;
    CharacterInfoView* view = nullptr;
    SummonView* summon = nullptr;
    SimpleTextPopupView* messages = nullptr;
    int moneyRefreshes = 0;

    void SetUp() override {
        LotFixture::SetUp();
        // Replaces the whole lot table, so just these three character lots exist for the views.
        LotDatabaseStaticJson::Inst().lots = {normalCharacter, rareCharacter, legendCharacter};
        GameObject* system = engine.scene().CreateObject("System");
        // The unary plus turns each lambda into a plain function pointer. Without it the four
        // would have different types and could not share one braced list.
        for (auto add : {+[](GameObject* s) { s->CreateChild("Sound")->AddComponent<SoundSystem>(); },
                         +[](GameObject* s) { s->CreateChild("Color")->AddComponent<ColorSystem>(); },
                         +[](GameObject* s) { s->CreateChild("Sprite")->AddComponent<SpriteSystem>(); },
                         +[](GameObject* s) { s->CreateChild("Escape")->AddComponent<EscapeSystem>(); }})
            add(system);
        canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        view = canvas->CreateChild("CharacterInfoView")->AddComponent<CharacterInfoView>();
        summon = canvas->CreateChild("SummonView")->AddComponent<SummonView>();
        canvas->CreateChild("RightCharacterPlacePopup")->AddComponent<RightCharacterPlacePopup>();
        canvas->CreateChild("RightCharacterRemovePopup")->AddComponent<RightCharacterRemovePopup>();
        canvas->CreateChild("LotResultPopup")->AddComponent<LotResultPopup>();
        canvas->CreateChild("LotRatesPopup")->AddComponent<LotRatesPopup>();
        messages = canvas->CreateChild("SimpleTextPopupView")->AddComponent<SimpleTextPopupView>();
        // Both views raise the same counter, so a test sees that a refresh was asked for but not
        // by which view.
        view->refreshAllMoneys = summon->refreshAllMoneys = [this] { ++moneyRefreshes; };
    }
    void TearDown() override {
        // The subscription is held by name outside this fixture, so it is dropped here, before the
        // base fixture is torn down.
        CharacterGrantNotice::Unsubscribe("CharacterInfoView");
        LotFixture::TearDown();
    }
    // Both views are started before the character view is activated. The summon view is started
    // but not activated.
    void Start() {
        view->LateStart();
        summon->LateStart();
        view->ActiveAction();
    }

    // The message shown, and the pop-up closed again for the next one.
    std::string TakeMessage() {
        // An empty result means no message was open. The text is copied before the pop-up closes.
        if (!messages->IsActive()) return {};
        std::string shown = messages->displayText->text;
        messages->Close();
        return shown;
    }
    IconCell& Entry(int k) { return *view->characterList->Cell(k); }
    void ClickEntry(int k) { view->characterList->onCellClick(k); }
    // The character at index 0 is entry 1, so one at index 2 gives 3, ready for Entry or
    // ClickEntry. A result of 0 means the uid is not listed and should not be passed on to them.
    int EntryOf(const std::string& uid) {
        for (size_t i = 0; i < view->characterSortCombineDatas.size(); ++i)
            if (view->characterSortCombineDatas[i].userData->uid == uid) return static_cast<int>(i) + 1;
        return 0;
    }
    // Gives an empty string while nothing is selected, so a test can compare it without a null
    // check.
    std::string Selected() const {
        return view->curSelectCombineData ? view->curSelectCombineData->userData->uid : std::string();
    }
};

}  // namespace ravenmark
