/*
 * Loads the stages of each battle mode from that mode's folder and answers lookups by mode and
 * stage number. LoadFrom walks the list from StageFolders and builds a fresh map, which takes the
 * place of stageDatas at the very end. The lookups read only that map, so before the first
 * successful load they find nothing.
 */
#include "data/stages/BattleStageDatabaseResourcesLoad.h"

#include "data/json/RecordFolder.h"
#include "platform/Engine.h"

namespace ravenmark {

const std::vector<std::pair<BattleModeType, const char*>>& BattleStageDatabaseResourcesLoad::StageFolders() {
    static const std::vector<std::pair<BattleModeType, const char*>> folders = {
        {BattleModeType::Adventure, "GameData/StageData/0_Adventure/"},
        {BattleModeType::MiddleEarth, "GameData/StageData/1_MiddleEarth/"},
        {BattleModeType::Boss, "GameData/StageData/2_Boss/"},
        {BattleModeType::Dungeon, "GameData/StageData/3_Dungoen/"},
        {BattleModeType::SpiritEarth, "GameData/StageData/4_SpiritEarth/"},
        {BattleModeType::Devildom, "GameData/StageData/5_Devildom/"},
    };
    return folders;
}

void BattleStageDatabaseResourcesLoad::Load() {
    LoadFrom(Engine::Current().resources());
}

void BattleStageDatabaseResourcesLoad::LoadFrom(const Resources& resources) {
    ContentProblems problems;
    std::map<BattleModeType, std::vector<StageData>> loaded;
    for (const auto& [mode, folder] : StageFolders()) {
        try {
            // The map key comes from the folder, not from the record's own battleModeType.
            loaded[mode] = LoadRecordFolder<StageData>(resources, folder);
        } catch (const ContentFileError& error) {
            // Keeps going after a bad folder, so that one failed load lists the problems of all
            // folders together.
            problems.insert(problems.end(), error.problems().begin(), error.problems().end());
        }
    }
    // Has to come before the move below: throwing here leaves the previously loaded stages in
    // place.
    if (!problems.empty()) throw ContentFileError(std::move(problems));
    stageDatas = std::move(loaded);
}

// Matches on stageNum, not on the position in the list. The pointer leads into stageDatas and is
// not valid after the next successful load.
const StageData* BattleStageDatabaseResourcesLoad::FindStageData(BattleModeType battleModeType,
                                                                 int idx) const {
    auto mode = stageDatas.find(battleModeType);
    if (mode == stageDatas.end()) return nullptr;
    for (const StageData& stage : mode->second)
        if (stage.stageNum == idx) return &stage;
    return nullptr;
}

// Counts the mode's records, so the result equals the highest stageNum only while the stages are
// numbered from 1 without gaps or repeats.
int BattleStageDatabaseResourcesLoad::GetLastStageNumber(BattleModeType battleModeType) const {
    auto mode = stageDatas.find(battleModeType);
    return mode == stageDatas.end() ? 0 : static_cast<int>(mode->second.size());
}

}  // namespace ravenmark
