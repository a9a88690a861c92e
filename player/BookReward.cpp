/*
 * Pays a collection entry's reward by looking up its mission record, adding the category's money
 * and marking the record, then saving.
 */
#include "player/BookReward.h"

#include "player/UserInfoDatabase.h"

namespace ravenmark {

BookReward BookRewardOf(MissionType missionType) {
    switch (missionType) {
        case MissionType::Equipment:
            return {MoneyType::LegendEquipmentStone, 25};
        case MissionType::Relic:
            return {MoneyType::TransStone, 1};
        case MissionType::Character:
        case MissionType::Item:
            // Both leave the switch for the shared return at the end.
            break;
    }
    return {MoneyType::LegendCharacterStone, 25};
}

ActionResult CollectBookReward(MissionType missionType, int32_t idx) {
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    UserInfoDatabase::MissionInfo& mission = info.FindMissionInfo(missionType, idx);
    // Checked before the obtained flag, so a collected entry always gets this message.
    if (mission.rewarded) return ActionResult::Refused("이미 보상을 받았습니다.");
    if (!mission.allow) return ActionResult::Refused("아직 획득하지 않아 보상을 받을 수 없습니다.");
    const BookReward reward = BookRewardOf(missionType);
    info.AddMoneyPoint(reward.moneyType, reward.amount);
    mission.rewarded = true;
    // Saved last, so the payment and the mark that prevents a second one are stored together.
    info.Save();
    return ActionResult::Done();
}

}  // namespace ravenmark
