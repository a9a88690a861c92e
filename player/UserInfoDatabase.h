#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "platform/DateTime.h"
#include "platform/SystemLanguage.h"
#include "player/NullableString.h"
#include "player/OrderedMap.h"
#include "player/UserDatabase.h"

namespace ravenmark {

// The player's currencies, scrolls, settings, play-time start, cloud-load cool-down, bought shop
// products and collection-mission progress.
class UserInfoDatabase final : public UserDatabase<UserInfoDatabase> {
  public:
    static constexpr const char* ClassName = "UserInfoDatabase";

    struct MissionInfo {
        int32_t idx = 0;
        bool allow = false;
        bool rewarded = false;
        friend bool operator==(const MissionInfo&, const MissionInfo&) = default;
    };

    // Stored fields, in their stored order.
    DateTime firstStartTime;
    OrderedMap<MoneyType, int64_t> moneyList;
    OrderedMap<LootScrollType, int64_t> scrollList;
    bool manualAutoBattle = false;
    bool autoBattle = false;
    bool speedx2 = false;
    bool soundBgmOn = true;
    bool soundEffectOn = true;
    bool displayMaintainEffectOn = true;
    bool frame60 = true;
    SystemLanguage language = SystemLanguage::Korean;
    bool autoSave = true;
    DateTime cloudLoadCoolTime;
    std::vector<NullableString> purchasedShopItem;
    // Lists keep their entries in place, so a MissionInfo& stays valid as others are added.
    OrderedMap<MissionType, std::list<MissionInfo>> missionList;

    // First-run defaults: both dates are the creation moment, so a cloud load is allowed at once.
    UserInfoDatabase();
    struct Empty {};
    // No fields set up: the reader fills every one.
    explicit UserInfoDatabase(Empty) {}

    int64_t GetMoneyPoint(MoneyType moneyType) const;
    int64_t AddMoneyPoint(MoneyType moneyType, int64_t count);
    // Refuses (false, nothing changed) when the amount would go below zero.
    bool UseMoneyPoint(MoneyType moneyType, int64_t count);

    int64_t GetScrollPoint(LootScrollType lootScrollType) const;
    int64_t AddScrollCount(LootScrollType lootScrollType, int64_t count);
    bool UseScrollPoint(LootScrollType lootScrollType, int64_t count);

    bool IsPurchasedShopItem(const std::string& idx) const;
    void AddPurchasedShopItem(const std::string& idx);

    bool AllowCloudLoad() const;
    void SetCloudLoadCoolTime(DateTime time) { cloudLoadCoolTime = time; }

    std::list<MissionInfo>& GetMissionList(MissionType missionType) { return missionList[missionType]; }
    // The first entry of that idx; a new one is appended when there is none.
    MissionInfo& FindMissionInfo(MissionType missionType, int32_t idx);
    void SetMissionAllowRewarding(MissionType missionType, int32_t idx);
    void SetMissionRewarded(MissionType missionType, int32_t idx);

    friend bool operator==(const UserInfoDatabase& a, const UserInfoDatabase& b);
};

}  // namespace ravenmark
