/*
 * Brings the character missions in line with the roster by setting the obtained mark on each
 * character's mission.
 */
#include "player/CollectionMissions.h"

#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"

namespace ravenmark {

int MarkRosterCharactersObtained() {
    UserInfoDatabase& info = UserInfoDatabase::Inst();
    int marked = 0;
    for (const auto& character : UserCharacterDatabase::Inst().characters) {
        UserInfoDatabase::MissionInfo& mission = info.FindMissionInfo(MissionType::Character, character.idx);
        // Skipping marks already set makes the count one of real changes, and zero skips the save.
        if (mission.allow) continue;
        mission.allow = true;
        ++marked;
    }
    if (marked > 0) info.Save();
    return marked;
}

}  // namespace ravenmark
