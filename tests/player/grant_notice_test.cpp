/*
 * Checks that a granted character or equipment piece is announced to the listeners with the record
 * that was stored, and that a key holds one listener at a time. The listeners write into locals of
 * the running test, so the fixture removes them when the test ends.
 */
#include <gtest/gtest.h>

#include "player/DropLootGrants.h"
#include "player/GrantNotice.h"
#include "tests/player/RosterFixture.h"

namespace ravenmark {
namespace {

struct GrantNoticeTest : RosterFixture {
    // Subscriptions are static and outlast the test, so one left behind would call a lambda whose
    // captured locals are gone.
    void TearDown() override {
        CharacterGrantNotice::Unsubscribe("screen");
        EquipmentGrantNotice::Unsubscribe("screen");
        RosterFixture::TearDown();
    }
};

TEST_F(GrantNoticeTest, AStageDropTellsTheListenersTheNewCharacterAndPiece) {
    std::vector<std::string> characters, pieces;
    CharacterGrantNotice::Subscribe("screen", [&](Character& c) { characters.push_back(c.uid); });
    EquipmentGrantNotice::Subscribe(
        "screen", [&](UserInventoryDatabase::UserEquipmentData& e) { pieces.push_back(e.uid); });
    CharacterDropLootData character;
    character.idx = 3;
    GrantDropLoot(character);
    EquipmentDropLootData piece;
    piece.idx = 5;
    GrantDropLoot(piece);
    ASSERT_EQ(characters.size(), 1u);
    // The grant appends to the roster, so the last entry's uid must be the announced one.
    EXPECT_EQ(characters[0], roster().characters.back().uid);
    EXPECT_EQ(roster().characters.back().idx, 3);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], inventory().equipments.back().uid);
}

TEST_F(GrantNoticeTest, SubscribingAgainUnderTheSameKeyReplacesTheListener) {
    int first = 0, second = 0;
    CharacterGrantNotice::Subscribe("screen", [&](Character&) { ++first; });
    CharacterGrantNotice::Subscribe("screen", [&](Character&) { ++second; });
    GrantCharacter(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace ravenmark
