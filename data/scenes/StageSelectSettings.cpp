#include "data/scenes/StageSelectSettings.h"

#include "data/json/FieldReader.h"

namespace ravenmark {

void StageSelectSettings::ReadFields(FieldReader& r) {
    r.Read("modeLabelKeys", modeLabelKeys);
    r.Read("stageEntriesPerRow", stageEntriesPerRow);
    r.Read("rewardIconCount", rewardIconCount);
    r.Read("characterEntriesPerRow", characterEntriesPerRow);
    r.Read("relicEntriesPerRow", relicEntriesPerRow);
    r.Read("filterLabelKeys", filterLabelKeys);
}

}  // namespace ravenmark
