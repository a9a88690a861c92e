/*
 * Ties the JSON field names of the stage select settings to the members of one flat record.
 */
#include "data/scenes/StageSelectSettings.h"

namespace ravenmark {

template <>
const Schema<StageSelectSettings>& SchemaOf<StageSelectSettings>() {
    using S = StageSelectSettings;
    // Created once, on first use, and shared by later callers. A new member of the struct needs
    // its own Add line here, or the schema does not know it.
    static const Schema<S> schema = Schema<S>()
                                        .Add("modeLabelKeys", &S::modeLabelKeys)
                                        .Add("stageEntriesPerRow", &S::stageEntriesPerRow)
                                        .Add("rewardIconCount", &S::rewardIconCount)
                                        .Add("characterEntriesPerRow", &S::characterEntriesPerRow)
                                        .Add("relicEntriesPerRow", &S::relicEntriesPerRow)
                                        .Add("filterLabelKeys", &S::filterLabelKeys);
    return schema;
}

}  // namespace ravenmark
