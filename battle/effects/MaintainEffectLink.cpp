// The kept visuals of status effects come from the battle's effect resources.
// Weak, so the battle's links may take it over with their own definition.
#include "battle/BattleLinks.h"
#include "battle/EffectResources.h"

namespace ravenmark::battle_links {

__attribute__((weak)) GameObject* GetMaintainEffectObj(const std::string& name, bool onBackLayer,
                                                       bool autoChangeForward, bool forward) {
    EffectResources* resources = EffectResources::Inst();
    return resources
               ? resources->GetMaintainEffectObj(name, onBackLayer, autoChangeForward, forward ? 1.0f : -1.0f)
               : nullptr;
}

}  // namespace ravenmark::battle_links
