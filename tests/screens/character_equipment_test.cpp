/*
 * Follows a piece of equipment through the pop-ups of the character screen: from the list to its
 * detail, then to the choice of a slot or to the confirmation that takes it off. The list reaches
 * the character screen through three callbacks, which the fixture replaces with a fixed selection
 * and two counters, so the pop-ups can be tested without opening that screen. Results are read
 * from the roster and the inventory, which must agree on who wears what. The last test uses the
 * real character screen to check how its slots are drawn.
 */
#include <gtest/gtest.h>

#include "player/EquipmentWearing.h"
#include "player/GrantNotice.h"
#include "screens/character/CharacterInfoView.h"
#include "screens/equipment/CenterEquipmentInfoPopup.h"
#include "screens/equipment/LeftEquipSlotPopup.h"
#include "screens/equipment/LeftEquipmentInfoPopup.h"
#include "screens/equipment/LeftEquipmentListView.h"
#include "screens/equipment/LeftUnequipInfoPopup.h"
#include "screens/home/HomeBottomToggleButton.h"
#include "tests/screens/GameSceneFixture.h"
#include "ui/ToggleButtonSystem.h"

namespace ravenmark {
namespace {

// The character screen's equipment pop-ups, with the character screen stood in by its links.
struct CharacterEquipmentTest : GameSceneFixture {
    std::string selected;
    int characterRefreshes = 0;
    int listTabOpened = 0;
    LeftEquipmentListView* list() { return LeftEquipmentListView::Inst(); }

    // The base set-up must run first, since the roster and the list view used below come from the
    // scene it builds. The callbacks capture this fixture, so changing selected in a test would
    // change the character the pop-ups act on.
    void SetUp() override {
        GameSceneFixture::SetUp();
        selected = roster().characters.front().uid;
        list()->selectedCharacterUid = [this] { return selected; };
        list()->refreshCharacter = [this] { ++characterRefreshes; };
        list()->openListTab = [this] { ++listTabOpened; };
    }
    // Opens the detail of a listed piece by its uid. The list is opened anew each time so that
    // pieces granted just before are among its entries, and the entry number passed on counts from
    // 1.
    void Inspect(const std::string& uid) {
        list()->Open();
        for (size_t i = 0; i < list()->entries.size(); ++i)
            if (list()->entries[i].userData->uid == uid)
                return list()->OpenLeftEquipmentInfoPopup(list()->entries[i], int(i) + 1);
        // Reached only when no entry matched, because a match returns from the loop. FAIL leaves
        // this helper alone; the calling test goes on.
        FAIL() << "not listed";
    }
};

TEST_F(CharacterEquipmentTest, APieceWornByAnotherCharacterCannotBeEquippedFromTheList) {
    const std::string piece = GrantEquipment(3).uid;
    // The second character of the roster wears the piece, while the fixture has the first one
    // selected.
    const std::string other = std::next(roster().characters.begin())->uid;
    EquipEquipmentOnCharacter(other, 0, piece);
    Inspect(piece);
    LeftEquipmentInfoPopup::Inst()->ButtonLeftEquipmentEquip();
    EXPECT_FALSE(LeftEquipSlotPopup::Inst()->IsActive()) << "a worn piece offers no slot";
    LeftEquipmentInfoPopup::Inst()->ButtonLeftEquipmentUnequip();
    ASSERT_TRUE(LeftUnequipInfoPopup::Inst()->IsActive());
    LeftUnequipInfoPopup::Inst()->ButtonUnequip();
    EXPECT_TRUE(IsFreeEquipment(*inventory().FindEquipmentData(piece)));
    // Taking the piece off has to clear both sides: the inventory counts it as free, and slot 0 of
    // its wearer holds an empty uid.
    EXPECT_EQ(*std::next(roster().characters.begin())->equipedEquipments.Find(0), "");
}

TEST_F(CharacterEquipmentTest, EquippingIntoAnOccupiedSlotFreesTheOldPieceAndClosesItsDetail) {
    const std::string old = GrantEquipment(1).uid, fresh = GrantEquipment(2).uid;
    // Slots count from 0 in the data and from 1 on the buttons, so index 1 here is the slot that
    // ButtonEquipmentInfo(2) and ButtonEquip(2) address.
    EquipEquipmentOnCharacter(selected, 1, old);
    CenterEquipmentInfoPopup::ButtonEquipmentInfo(2);
    ASSERT_TRUE(CenterEquipmentInfoPopup::Inst()->IsActive());
    EXPECT_EQ(CenterEquipmentInfoPopup::Inst()->equipmentUid, old);
    Inspect(fresh);
    LeftEquipmentInfoPopup::Inst()->ButtonLeftEquipmentEquip();
    ASSERT_TRUE(LeftEquipSlotPopup::Inst()->IsActive());
    LeftEquipSlotPopup::Inst()->ButtonEquip(2);
    EXPECT_FALSE(LeftEquipSlotPopup::Inst()->IsActive());
    EXPECT_FALSE(CenterEquipmentInfoPopup::Inst()->IsActive()) << "the detail of slot 2 closes";
    EXPECT_EQ(*roster().characters.front().equipedEquipments.Find(1), fresh);
    EXPECT_TRUE(IsFreeEquipment(*inventory().FindEquipmentData(old)));
    EXPECT_GT(characterRefreshes, 0);
}

TEST_F(CharacterEquipmentTest, AnEmptySlotLeadsToTheEquipmentListAndClosingTheListClosesItsPopUps) {
    CenterEquipmentInfoPopup::ButtonEquipmentInfo(3);
    EXPECT_EQ(listTabOpened, 1);
    EXPECT_FALSE(CenterEquipmentInfoPopup::Inst()->IsActive());
    const std::string piece = GrantEquipment(1).uid;
    Inspect(piece);
    LeftEquipmentInfoPopup::Inst()->ButtonLeftEquipmentEquip();
    // Closing the list must take the detail and the slot choice with it; left open, they would
    // still offer actions on a piece whose list is gone.
    list()->Close();
    EXPECT_FALSE(LeftEquipmentInfoPopup::Inst()->IsActive());
    EXPECT_FALSE(LeftEquipSlotPopup::Inst()->IsActive());
}

// The character's slots: a worn piece shows its picture, an empty slot the mark of a place to fill.
TEST_F(CharacterEquipmentTest, TheCharacterScreenMarksItsEmptyEquipmentSlots) {
    EquipEquipmentOnCharacter(selected, 0, GrantEquipment(3).uid);
    // The piece is put on before the tab opens, so the slots are drawn with it. The assertion that
    // follows makes sure the screen has selected the same character.
    ToggleButtonSystem::Inst()->ActiveToggleViewByNameNumber(HomeBottomToggleButton::kGroupName, 4);
    const CharacterInfoView* view = CharacterInfoView::Inst();
    ASSERT_EQ(view->curSelectCombineData->userData->uid, selected);
    EXPECT_FALSE(view->equipmentSlots[0]->emptyMark->activeSelf());
    EXPECT_TRUE(view->equipmentSlots[0]->icon->gameObject()->activeSelf());
    for (int k : {1, 2})
        EXPECT_TRUE(view->equipmentSlots[k]->emptyMark->activeSelf()) << k;
}

}  // namespace
}  // namespace ravenmark
