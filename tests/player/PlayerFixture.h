#pragma once
// A fresh process as far as the player databases are concerned: a headless engine with empty
// preferences, no database loaded or listed.
#include <gtest/gtest.h>

#include "foundation/DataBaseRoot.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

inline void ForgetPlayerDatabases() {
    UserInfoDatabase::ResetInstance();
    UserCharacterDatabase::ResetInstance();
    UserInventoryDatabase::ResetInstance();
    UserBattleModeDatabase::ResetInstance();
    DataBaseRoot::Reset();
    UnreadableDataNotice::Raised().clear();
}

struct PlayerFixture : ::testing::Test {
    HeadlessEngine engine;
    void SetUp() override { ForgetPlayerDatabases(); }
    void TearDown() override { ForgetPlayerDatabases(); }
    MemoryPreferences& prefs() { return engine.memoryPreferences(); }
};

}  // namespace ravenmark
