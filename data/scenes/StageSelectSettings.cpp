#include "data/scenes/StageSelectSettings.h"

namespace ravenmark {

void StageSelectSettings::ReadFields(FieldReader& r) {
    r.Read("modeLabelKeys", modeLabelKeys);
    r.Read("stageEntriesPerRow", stageEntriesPerRow, AtLeast(1));
    r.Read("rewardIconCount", rewardIconCount, AtLeast(1));
    r.Read("characterEntriesPerRow", characterEntriesPerRow, AtLeast(1));
    r.Read("relicEntriesPerRow", relicEntriesPerRow, AtLeast(1));
    r.Read("filterLabelKeys", filterLabelKeys);
}

}  // namespace ravenmark
