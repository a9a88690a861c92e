// Saving and loading the player databases at the sizes the summoning screens allow: 300
// characters, each wearing three pieces, and 300 pieces of equipment. The reference tool
// (tools/nrbf-golden, "bench") times the other runtime's serializer on the same data.
#include <benchmark/benchmark.h>

#include "foundation/DataBaseRoot.h"
#include "platform/headless/HeadlessEngine.h"
#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {
namespace {

struct FullDatabases {
    HeadlessEngine engine;
    FullDatabases() {
        DataBaseRoot::Reset();
        UserInfoDatabase::ResetInstance();
        UserCharacterDatabase::ResetInstance();
        UserInventoryDatabase::ResetInstance();
        UserBattleModeDatabase::ResetInstance();
        UserInfoDatabase::Load();
        UserInventoryDatabase::Load();
        UserCharacterDatabase::Load();
        UserBattleModeDatabase::Load();
        auto& inventory = UserInventoryDatabase::Inst();
        while (inventory.equipments.size() < 300)
            inventory.AddEquipment(static_cast<int32_t>(inventory.equipments.size() % 40));
        auto& roster = UserCharacterDatabase::Inst();
        auto piece = inventory.equipments.begin();
        while (roster.characters.size() < 300) {
            auto& character = roster.AddNewCharacter(static_cast<int32_t>(roster.characters.size() % 50));
            for (int slot = 0; slot < 3; ++slot) {
                character.equipedEquipments[slot] = piece->uid;
                if (++piece == inventory.equipments.end()) piece = inventory.equipments.begin();
            }
        }
    }
    ~FullDatabases() {
        UserInfoDatabase::ResetInstance();
        UserCharacterDatabase::ResetInstance();
        UserInventoryDatabase::ResetInstance();
        UserBattleModeDatabase::ResetInstance();
        DataBaseRoot::Reset();
    }
};

void BM_SaveUserInfo(benchmark::State& state) {
    FullDatabases data;
    for (auto _ : state)
        UserInfoDatabase::Inst().Save();
}
BENCHMARK(BM_SaveUserInfo)->Unit(benchmark::kMicrosecond);

void BM_SaveUserDataAll(benchmark::State& state) {
    FullDatabases data;
    for (auto _ : state)
        for (UserDataBase* database : DataBaseRoot::userDataBaseList)
            database->Save();
    state.counters["bytes"] =
        static_cast<double>(data.engine.preferences().GetString("UserCharacterDatabase")->size() +
                            data.engine.preferences().GetString("UserInventoryDatabase")->size());
}
BENCHMARK(BM_SaveUserDataAll)->Unit(benchmark::kMicrosecond);

void BM_LoadUserDataAll(benchmark::State& state) {
    FullDatabases data;
    for (UserDataBase* database : DataBaseRoot::userDataBaseList)
        database->Save();
    // The reading part of Load for each database; Load itself would also keep every replaced
    // instance alive, which a loop of thousands of loads would turn into a memory measurement.
    Preferences& prefs = data.engine.preferences();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DatabaseCodec<UserInfoDatabase>::Decode(*prefs.GetString("UserInfoDatabase")));
        benchmark::DoNotOptimize(
            DatabaseCodec<UserInventoryDatabase>::Decode(*prefs.GetString("UserInventoryDatabase")));
        benchmark::DoNotOptimize(
            DatabaseCodec<UserCharacterDatabase>::Decode(*prefs.GetString("UserCharacterDatabase")));
        benchmark::DoNotOptimize(
            DatabaseCodec<UserBattleModeDatabase>::Decode(*prefs.GetString("UserBattleModeDatabase")));
    }
}
BENCHMARK(BM_LoadUserDataAll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ravenmark
