/*
 * Checks putting characters into deck slots, taking them out again and locking them. Slots are
 * read through deck(), where an empty string marks a free slot, and Reload shows whether a change
 * was stored. Calls that make no sense are ignored, while those that break a rule are refused with
 * a message.
 */
#include <gtest/gtest.h>

#include "player/CharacterLock.h"
#include "player/CharacterPlacement.h"
#include "tests/player/RosterFixture.h"

namespace ravenmark {
namespace {

struct PlacementTest : RosterFixture {
    // The reference is into the live roster, so call this again after Reload.
    std::vector<NullableString>& deck(int n) { return roster().placedCharacterDecks[n]; }
};

TEST_F(PlacementTest, PlacingMovesOrSwapsWithinADeckAndIsSaved) {
    // A copy, because the placements below change the deck itself.
    const std::vector<NullableString> first = deck(0);
    ASSERT_TRUE(PlaceCharacter(0, 2, first[2]).done());  // its own slot
    EXPECT_EQ(deck(0), first);
    // Slot 0 is occupied, so its character moves to slot 2, where the placed one came from.
    ASSERT_TRUE(PlaceCharacter(0, 0, first[2]).done());
    EXPECT_EQ(deck(0), (std::vector<std::string>{first[2], first[1], first[0], "", "", ""}));
    const std::string fresh = Add(3).uid;
    ASSERT_TRUE(PlaceCharacter(1, 4, fresh).done());
    Reload();
    EXPECT_EQ(deck(1)[4], fresh);
    EXPECT_EQ(deck(0)[0], first[2]);
}

TEST_F(PlacementTest, ASecondCharacterOfTheSameKindIsRefusedUnlessItReplacesTheFirst) {
    const std::string second16 = Add(16).uid;  // the first run's 16 stands in slot 1
    const auto before = Stored();
    ActionResult refused = PlaceCharacter(0, 3, second16);
    EXPECT_EQ(refused.message, "동일한 이름의 캐릭터는 배치할 수 없습니다.");
    EXPECT_FALSE(refused.positive);
    EXPECT_EQ(Stored(), before);
    // Allowed because the newcomer takes the place of the other 16, so the deck still holds one of
    // that kind.
    EXPECT_TRUE(PlaceCharacter(0, 1, second16).done());
    EXPECT_EQ(deck(0)[1], second16);
}

TEST_F(PlacementTest, UnplacingKeepsTheLastCharacterOfADeck) {
    const std::string a = deck(0)[0], b = deck(0)[1], c = deck(0)[2];
    // Deck 1 does not hold this character, so there is nothing to undo and no message.
    EXPECT_EQ(UnplaceCharacter(1, a).outcome, ActionResult::Outcome::Ignored);
    EXPECT_TRUE(UnplaceCharacter(0, a).done());
    EXPECT_TRUE(UnplaceCharacter(0, b).done());
    const auto before = Stored();
    ActionResult last = UnplaceCharacter(0, c);
    EXPECT_EQ(last.message, "더 이상 배치를 해제할 수 없습니다.\n최소 1명을 배치해야 합니다.");
    EXPECT_TRUE(last.positive);
    EXPECT_EQ(Stored(), before);
    Reload();
    EXPECT_EQ(deck(0), (std::vector<std::string>{"", "", c, "", "", ""}));
}

TEST_F(PlacementTest, OutOfRangeDecksSlotsAndUnknownCharactersAreIgnored) {
    const auto before = Stored();
    const std::string uid = deck(0)[0];
    // Each pair has one index just outside its range: deck -1 or 3, slot -1 or 6.
    for (auto [deckNum, slotNum] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 6}})
        EXPECT_EQ(PlaceCharacter(deckNum, slotNum, uid).outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(PlaceCharacter(0, 0, "no such uid").outcome, ActionResult::Outcome::Ignored);
    EXPECT_EQ(Stored(), before);
}

TEST_F(PlacementTest, LockingFlipsAndIsSaved) {
    const std::string uid = deck(0)[0];
    ASSERT_TRUE(ToggleCharacterLock(uid).done());
    Reload();
    EXPECT_TRUE(roster().FindCharacterData(uid)->isLocked);
    ASSERT_TRUE(ToggleCharacterLock(uid).done());
    EXPECT_FALSE(roster().FindCharacterData(uid)->isLocked);
}

}  // namespace
}  // namespace ravenmark
