// Stored values that are well-formed streams but expand, through shared objects, far beyond any
// database the game makes; and what loading does with whatever stops a read.
#include <gtest/gtest.h>

#include "player/storage/Base64.h"
#include "player/storage/StoredDatabases.h"
#include "player/storage/nrbf/NrbfReader.h"
#include "player/storage/nrbf/NrbfWriter.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/FailingAllocations.h"

namespace ravenmark {
namespace {

using nrbf::WriteValue;
using B = GraphBuilder;
using Roster = UserCharacterDatabase;

std::string Stored(GraphBuilder& builder, const WriteValue& root) {
    return Base64Encode(nrbf::WriteDocument(builder.graph(), root));
}

// A roster with no characters whose deck list holds `decks` references to one shared array of
// `slots` null slots.
std::string RosterOfSharedDecks(size_t decks, size_t slots) {
    GraphBuilder builder;
    const Roster roster(Roster::Empty{});
    const WriteValue root = ToStoredGraph(roster, builder);
    const WriteValue shared = builder.Array(B::String(), std::vector<WriteValue>(slots, WriteValue::Null()));
    builder.graph().ValueAt(root, 1) =
        builder.List(B::ArrayOf(B::String()), std::vector<WriteValue>(decks, shared));
    return Stored(builder, root);
}

// A roster of `count` characters that all share one uid text of `uidBytes` bytes.
std::vector<uint8_t> RosterSharingOneUid(size_t count, size_t uidBytes) {
    Roster roster(Roster::Empty{});
    for (size_t i = 0; i < count; ++i)
        roster.characters.emplace_back().uid = std::string(uidBytes, 'u');
    roster.placedCharacterDecks.assign(3, std::vector<NullableString>(6));
    GraphBuilder builder;
    const WriteValue root = ToStoredGraph(roster, builder);
    return nrbf::WriteDocument(builder.graph(), root);
}

struct StoredLimitsTest : PlayerFixture {};

TEST_F(StoredLimitsTest, ACollectionLargerThanTheGameMakesIsRefusedBeforeItExpands) {
    struct Case {
        size_t decks, slots;
        const char* error;
    };
    for (const Case& c : {Case{1000, 100'000, "placedCharacterDecks: 1000 entries, more than the 3"},
                          Case{3, 1000, "placedCharacterDecks[0]: 1000 entries, more than the 6"}}) {
        try {
            DatabaseCodec<Roster>::Decode(RosterOfSharedDecks(c.decks, c.slots));
            ADD_FAILURE() << c.error;
        } catch (const StoredDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(DatabaseCodec<Roster>::Decode(RosterOfSharedDecks(3, 6)));
}

TEST_F(StoredLimitsTest, AMapOfMorePairsThanItsKeysHaveValuesIsRefused) {
    // 100,000 distinct money kinds: within the reader's limits, but a money list holds one entry
    // per kind of money.
    GraphBuilder builder;
    const UserInfoDatabase info;
    const WriteValue root = ToStoredGraph(info, builder);
    const StoredType money = B::Enum("MoneyType");
    std::vector<std::pair<WriteValue, WriteValue>> pairs;
    for (int32_t kind = 0; kind < 100'000; ++kind)
        pairs.emplace_back(builder.EnumValue(money, kind), WriteValue::Int64(0));
    ASSERT_EQ(builder.graph().Object(root).layout->memberNames[1], "moneyList");
    builder.graph().ValueAt(root, 1) = builder.Dictionary(money, B::Int64(), pairs);
    try {
        DatabaseCodec<UserInfoDatabase>::Decode(Stored(builder, root));
        FAIL();
    } catch (const StoredDataError& e) {
        EXPECT_NE(std::string(e.what()).find("moneyList.KeyValuePairs: 100000 entries, more than the 6"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(StoredLimitsTest, WhatOneStreamExpandsToIsBoundedAsAWhole) {
    // Forty characters sharing one 1,000-byte uid: a stream of six kilobytes that expands to
    // 40,000 bytes of text.
    const std::vector<uint8_t> bytes = RosterSharingOneUid(40, 1000);
    EXPECT_LT(bytes.size(), 6000u);
    const nrbf::Document document = nrbf::ReadDocument(bytes);
    const auto read = [&](ExpansionLimits limits) {
        const GraphView view(document, limits);
        return UserCharacterDatabaseFromGraph(view, view.Class(view.RootValue(), Roster::ClassName, "root"));
    };
    EXPECT_EQ(read({}).get()->characters.size(), 40u);
    try {
        read({.maxElements = 1u << 20, .maxTextBytes = 30'000});
        FAIL();
    } catch (const StoredDataError& e) {
        EXPECT_NE(std::string(e.what()).find("the stored texts expand to more than 30000 bytes"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_THROW(read({.maxElements = 50, .maxTextBytes = 1u << 20}), StoredDataError);
}

TEST_F(StoredLimitsTest, AValueThatExpandsTooFarIsKeptAsideWithANotice) {
    std::vector<UnreadableData> notices;
    UnreadableDataNotice::Listeners().push_back([&](const UnreadableData& n) { notices.push_back(n); });
    const std::string stored = RosterOfSharedDecks(1000, 100'000);
    prefs().SetString("UserCharacterDatabase", stored);

    Roster::Load();
    UnreadableDataNotice::Listeners().pop_back();

    EXPECT_EQ(prefs().GetString("UserCharacterDatabase.unreadable"), stored);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(Roster::Inst().characters.size(), 3u);  // the first-run roster
}

TEST_F(StoredLimitsTest, RunningOutOfMemoryWhileReadingIsUnreadableData) {
    // A list whose item array holds 200,000 nulls, written as one run: five bytes more than the
    // defaults stored, several megabytes once read.
    GraphBuilder builder;
    const UserInfoDatabase info;
    const WriteValue root = ToStoredGraph(info, builder);
    ASSERT_EQ(builder.graph().Object(root).layout->memberNames[13], "purchasedShopItem");
    const WriteValue bought = builder.graph().ValueAt(root, 13);
    builder.graph().ValueAt(bought, 0) =
        builder.Array(B::String(), std::vector<WriteValue>(200'000, WriteValue::Null()));
    const std::string stored = Stored(builder, root);
    EXPECT_LT(stored.size(), 10'000u);
    prefs().SetString("UserInfoDatabase", stored);
    std::vector<UnreadableData> notices;
    UnreadableDataNotice::Listeners().push_back([&](const UnreadableData& n) { notices.push_back(n); });

    {
        FailLargeAllocations outOfMemory(1u << 20);
        EXPECT_NO_THROW(UserInfoDatabase::Load());
    }
    UnreadableDataNotice::Listeners().pop_back();

    EXPECT_EQ(prefs().GetString("UserInfoDatabase.unreadable"), stored);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].error, "reading it ran out of memory");
    EXPECT_EQ(UserInfoDatabase::Inst(), UserInfoDatabase());
    // With memory to spare the same value reads (its list is empty).
    EXPECT_TRUE(DatabaseCodec<UserInfoDatabase>::Decode(stored)->purchasedShopItem.empty());
}

}  // namespace
}  // namespace ravenmark
