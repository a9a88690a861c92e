/*
 * Plants a value that cannot be decoded in the preferences, makes the access that loads the
 * database, and checks what recovery leaves: defaults in memory, the bad value under a backup key,
 * one notice and a log line.
 */
#include <gtest/gtest.h>

#include "tests/player/PlayerFixture.h"

namespace ravenmark {
namespace {

struct UnreadableDataTest : PlayerFixture {};

TEST_F(UnreadableDataTest, UnreadableStoredDataIsKeptAsideAndTheDatabaseStartsFromDefaults) {
    std::vector<UnreadableData> notices;
    UnreadableDataNotice::Listeners().push_back([&](const UnreadableData& n) { notices.push_back(n); });
    prefs().SetString("UserInfoDatabase", "this is not a stream");
    // The first backup key is already taken, so the new value has to go to ".unreadable.2" and the
    // older one must survive.
    prefs().SetString("UserInfoDatabase.unreadable", "an older unreadable value");

    UserInfoDatabase& info = UserInfoDatabase::Inst();
    // The listener holds the local vector by reference, so it must leave the shared list before
    // the test returns.
    UnreadableDataNotice::Listeners().pop_back();

    EXPECT_EQ(info, UserInfoDatabase());
    EXPECT_EQ(prefs().GetString("UserInfoDatabase.unreadable"), "an older unreadable value");
    EXPECT_EQ(prefs().GetString("UserInfoDatabase.unreadable.2"), "this is not a stream");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].backupKey, "UserInfoDatabase.unreadable.2");
    EXPECT_NE(notices[0].error.find("Base64"), std::string::npos);
    EXPECT_TRUE(engine.log().Contains("UserInfoDatabase: stored data unreadable"));
    // The defaults were written, so the next start reads them cleanly.
    EXPECT_NO_THROW(DatabaseCodec<UserInfoDatabase>::Decode(*prefs().GetString("UserInfoDatabase")));
}

}  // namespace
}  // namespace ravenmark
