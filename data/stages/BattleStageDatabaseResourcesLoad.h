#pragma once
// Every stage of the six battle modes, one record per file, one folder per mode.
#include <map>
#include <vector>

#include "data/stages/StageData.h"
#include "foundation/Singletons.h"
#include "platform/Resources.h"

namespace ravenmark {

class BattleStageDatabaseResourcesLoad : public SimpleStaticClass<BattleStageDatabaseResourcesLoad> {
  public:
    // The folders in loading order; "3_Dungoen" is the stored name.
    static const std::vector<std::pair<BattleModeType, const char*>>& StageFolders();

    std::map<BattleModeType, std::vector<StageData>> stageDatas;

    // Throws ContentFileError naming every bad file; the lists are replaced
    // only when every folder reads cleanly.
    void Load();
    void LoadFrom(const Resources& resources);

    const StageData* FindStageData(BattleModeType battleModeType, int idx) const;
    int GetLastStageNumber(BattleModeType battleModeType) const;
};

}  // namespace ravenmark
