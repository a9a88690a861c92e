/*
 * Keeps the player's balances, bought products, mission flags and cloud-load cool-down in the
 * public stored fields. The const getters look entries up without adding any, while the add and
 * use methods change them through the map's index operator; each use method asks its getter first
 * and changes nothing on refusal. Mission updates all go through FindMissionInfo, which creates
 * missing entries. Changes stay in memory until Save, inherited from UserDatabase, is called.
 */
#include "player/UserInfoDatabase.h"

#include <algorithm>

#include "platform/Engine.h"

namespace ravenmark {

UserInfoDatabase::UserInfoDatabase() {
    // The clock is read once so that both dates hold the same moment.
    const DateTime now = Engine::Current().clock().Now();
    firstStartTime = now;
    cloudLoadCoolTime = now;
    for (MoneyType type : {MoneyType::Coin, MoneyType::LegendCharacterStone, MoneyType::LegendEquipmentStone,
                           MoneyType::RelicsStone, MoneyType::TransStone})
        moneyList[type] = 0;
    for (int32_t type = 0; type < kLootScrollTypeCount; ++type)
        scrollList[static_cast<LootScrollType>(type)] = 0;
    // Indexing alone gives each mission type its empty list; there is no value to assign.
    for (MissionType type :
         {MissionType::Character, MissionType::Equipment, MissionType::Item, MissionType::Relic})
        missionList[type];
}

int64_t UserInfoDatabase::GetMoneyPoint(MoneyType moneyType) const {
    const int64_t* amount = moneyList.Find(moneyType);
    return amount ? *amount : 0;
}

int64_t UserInfoDatabase::AddMoneyPoint(MoneyType moneyType, int64_t count) {
    return moneyList[moneyType] += count;
}

// A missing entry counts as 0. With 100 held, a count of 120 gives -20 and is refused, while a
// count of 100 gives 0 and passes.
bool UserInfoDatabase::UseMoneyPoint(MoneyType moneyType, int64_t count) {
    if (GetMoneyPoint(moneyType) - count < 0) return false;
    moneyList[moneyType] -= count;
    return true;
}

int64_t UserInfoDatabase::GetScrollPoint(LootScrollType lootScrollType) const {
    const int64_t* amount = scrollList.Find(lootScrollType);
    return amount ? *amount : 0;
}

int64_t UserInfoDatabase::AddScrollCount(LootScrollType lootScrollType, int64_t count) {
    return scrollList[lootScrollType] += count;
}

bool UserInfoDatabase::UseScrollPoint(LootScrollType lootScrollType, int64_t count) {
    if (GetScrollPoint(lootScrollType) - count < 0) return false;
    scrollList[lootScrollType] -= count;
    return true;
}

bool UserInfoDatabase::IsPurchasedShopItem(const std::string& idx) const {
    return std::find(purchasedShopItem.begin(), purchasedShopItem.end(), idx) != purchasedShopItem.end();
}

// Appends without searching first, so adding the same idx twice lists it twice.
void UserInfoDatabase::AddPurchasedShopItem(const std::string& idx) {
    purchasedShopItem.push_back(idx);
}

bool UserInfoDatabase::AllowCloudLoad() const {
    return cloudLoadCoolTime <= Engine::Current().clock().Now();
}

// The returned reference points into the stored list, so setting a flag through it changes the
// database itself.
UserInfoDatabase::MissionInfo& UserInfoDatabase::FindMissionInfo(MissionType missionType, int32_t idx) {
    std::list<MissionInfo>& list = missionList[missionType];
    for (MissionInfo& info : list)
        if (info.idx == idx) return info;
    list.push_back(MissionInfo{idx, false, false});
    return list.back();
}

void UserInfoDatabase::SetMissionAllowRewarding(MissionType missionType, int32_t idx) {
    FindMissionInfo(missionType, idx).allow = true;
}

// Leaves allow as it is: an entry first created here has rewarded true and allow false.
void UserInfoDatabase::SetMissionRewarded(MissionType missionType, int32_t idx) {
    FindMissionInfo(missionType, idx).rewarded = true;
}

// Fields are compared by hand, so a new stored field must be added here or a difference in it goes
// unnoticed.
bool operator==(const UserInfoDatabase& a, const UserInfoDatabase& b) {
    auto sameDate = [](DateTime x, DateTime y) { return x.ticks == y.ticks && x.kind == y.kind; };
    return sameDate(a.firstStartTime, b.firstStartTime) && a.moneyList == b.moneyList &&
           a.scrollList == b.scrollList && a.manualAutoBattle == b.manualAutoBattle &&
           a.autoBattle == b.autoBattle && a.speedx2 == b.speedx2 && a.soundBgmOn == b.soundBgmOn &&
           a.soundEffectOn == b.soundEffectOn && a.displayMaintainEffectOn == b.displayMaintainEffectOn &&
           a.frame60 == b.frame60 && a.language == b.language && a.autoSave == b.autoSave &&
           sameDate(a.cloudLoadCoolTime, b.cloudLoadCoolTime) && a.purchasedShopItem == b.purchasedShopItem &&
           a.missionList == b.missionList;
}

}  // namespace ravenmark
