#pragma once
// The numbers indexed by a level: experience per character level, stage
// rewards per stage level, and upgrade and transcendence costs per step.
#include <cstdint>
#include <string>
#include <vector>

#include "data/json/ContentProblem.h"
#include "foundation/Enums.h"
#include "foundation/Singletons.h"
#include "platform/Resources.h"

namespace ravenmark {

class FieldReader;

class ValueDatabaseStaticJson : public SimpleStaticClass<ValueDatabaseStaticJson> {
  public:
    static constexpr const char* ResourcePath = "GameData/Ravenmark - valueDatas";

    struct ValueData {
        int32_t level = 0;
        int32_t maxExp = 0;
        int32_t adventureExp = 0;
        int32_t adventureCoin = 0;
        int32_t characterUpgradeCost = 0;
        int32_t characterUpgradeCostStone = 0;
        int32_t characterTransCost = 0;
        int32_t characterTransCostStone = 0;
        int32_t equipmentUpgradeCost = 0;
        int32_t equipmentUpgradeCostStone = 0;

        static constexpr const char* kRecordName = "ValueData";
        void ReadFields(FieldReader& reader);
    };

    std::vector<ValueData> valueDatas;

    // Reads the table from the engine's resources; throws ContentFileError or
    // ResourceError (naming the file) and keeps the old rows if it cannot.
    void Load();
    void LoadFrom(const Resources& resources);
    void LoadFromText(const std::string& text, const std::string& file);

    // The first row whose `level` is idx (rows are found by their level, not
    // their position), or null.
    const ValueData* FindOfIdx(int idx) const;

    // The stage's experience and coins by mode: Adventure as the row says, the
    // middle three modes ×1.5, the last two ×2.5, None 0. A level without a
    // row gives 0 and a debug line.
    int GetStageExp(BattleModeType battleModeType, int level) const;
    int GetStageCoin(BattleModeType battleModeType, int level) const;

    // The mode factor applied in 32-bit float, a half going to the even neighbour.
    static int ApplyModeFactor(BattleModeType battleModeType, int32_t x);
};

}  // namespace ravenmark
